// The twin lizards. Each stops, draws breath and breathes: one to melt ice, the other to make it. Nothing kills them.
#pragma once

#include "entities/enemies/Enemy.h"

namespace vormelind {

class LizardEnemy : public Enemy {
 public:
  static constexpr State IS_BREATHING_STATE{"IS_BREATHING_STATE"};
  static constexpr Action ICE_ACTION{"ICE_ACTION"};

 protected:
  struct Breath {
    SpriteKind puff;
    std::string_view sound;
  };

  LizardEnemy(Level& level, double x, double y, int direction, SpriteKind sprite, const Breath& breath);

 private:
  void stateStep() override;

  void standingAnimation();
  void breathingAnimation();

  void breathe();
  void puff();

  Breath breath_;
  double updatesToPuff_ = 0;
};

// Takes ice for a way like any other, and melts it when it gets there.
class FireLizardEnemy final : public LizardEnemy {
 public:
  FireLizardEnemy(Level& level, double x, double y, int direction);

 private:
  void collisionResponse(Cell obstacle) override;
  bool canTurnTo(Direction direction) const override;
};

// Fills the last free cell before an obstacle with ice.
class IceLizardEnemy final : public LizardEnemy {
 public:
  IceLizardEnemy(Level& level, double x, double y, int direction);

 private:
  void collisionDetection() override;
  bool canFreeze(Cell cell) const;
};

}  // namespace vormelind
