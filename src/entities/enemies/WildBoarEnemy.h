// The wild boar gathers speed after every turn, and jumps over whatever is only one cell thick.
#pragma once

#include "entities/enemies/Enemy.h"

namespace vormelind {

class WildBoarEnemy final : public Enemy {
 public:
  static constexpr State IS_JUMPING_STATE{"IS_JUMPING_STATE"};
  static constexpr Action JUMP_ACTION{"JUMP_ACTION"};

  WildBoarEnemy(Level& level, double x, double y, int direction);

  bool canCollectItem() const override { return !is(IS_JUMPING_STATE); }
  // In the air it also holds the cell on which it will land.
  bool isIntersectingArea(const Rect& area) override;
  void addTo(Fingerprint& print) const override;

 private:
  struct Jump {
    Point takeOff;     // Where its top left was.
    Point landing;     // Two cells on from where its centre was.
    Point fulcrum;     // The centre of the cell that it jumps over.
    double angle = 0;  // About the fulcrum, in radians.
    double start = 0;  // The angle at take-off.
  };

  void stateStep() override;
  bool isDangerous() const override { return !is(IS_JUMPING_STATE); }
  void collisionDetection() override;
  bool canTurnTo(Direction direction) const override;
  void changeDirection(Direction direction) override;

  void stuckAnimation() override;
  void jumpingAnimation();

  void spin();
  void fly();
  void land();

  Jump jump_;
  int updatesSinceSpin_ = 0;
};

}  // namespace vormelind
