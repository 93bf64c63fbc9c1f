// The mole tunnels, harmless and out of harm's way, and comes up for a look round wherever it has to turn.
#pragma once

#include "entities/enemies/Enemy.h"

namespace vormelind {

class MoleEnemy final : public Enemy {
 public:
  static constexpr State IS_SUBMERGING_STATE{"IS_SUBMERGING_STATE"};
  static constexpr State IS_EMERGING_STATE{"IS_EMERGING_STATE"};

  MoleEnemy(Level& level, double x, double y, int direction);

  bool canCollectItem() const override { return !is(IS_WALKING_STATE); }
  void addTo(Fingerprint& print) const override;

 private:
  void stateStep() override;
  bool isDangerous() const override { return is(IS_STANDING_STATE); }
  void collisionResponse(Cell obstacle) override;

  void emergingAnimation();
  void standingAnimation();
  void submergingAnimation();

  void fidget();
  void throwDirt();

  int updatesToDirt_ = 0;
  int lastParticleIndex_ = -1;
};

}  // namespace vormelind
