// The living rock is a wall that moves. It harms nobody, and sleeps until the touch of ice makes it roll a cell on.
#pragma once

#include "entities/enemies/Enemy.h"

namespace vormelind {

class LivingRockEnemy final : public Enemy {
 public:
  static constexpr Action WAKE_UP_ACTION{"WAKE_UP_ACTION"};
  static constexpr Action SLEEP_ACTION{"SLEEP_ACTION"};

  // It makes its cell solid at once. Blue and brown differ only in their looks.
  LivingRockEnemy(Level& level, double x, double y, int direction, bool blue = true);

  void addTo(Fingerprint& print) const override;

 private:
  static constexpr Shadow BLOCK_SHADOW{
      {"background_block_shadow_tile1", "background_block_shadow_tile2", "background_block_shadow_tile3"}, {0, 4}};

  void stateStep() override;
  bool isDangerous() const override { return false; }
  void collisionDetection() override;
  void collisionResponse(Cell obstacle) override;
  void changeDirection(Direction direction) override;

  void stuckAnimation() override;
  void sleepingAnimation();
  void wakingUpAnimation();

  void sleep();
  void wakeUp();
  void roll();
  // Gives the shadow one of `shifts`, if the clip has reached `firstFrame` and not run past them.
  void moveShadow(int firstFrame, std::span<const int> shifts);
  void updateNextTileToCheck();
  bool isTouchingIceBlock(Point corner) const;
  void mark(Tile tile);

  Cell markedCell_;  // The one that it keeps solid in the grid.
  Point target_;     // The top left of the cell that it rolls to.
};

}  // namespace vormelind
