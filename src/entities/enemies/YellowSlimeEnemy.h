// The yellow slime: a slow, plain walker that dies on spikes.
#pragma once

#include "entities/enemies/Enemy.h"

namespace vormelind {

class YellowSlimeEnemy final : public Enemy {
 public:
  YellowSlimeEnemy(Level& level, double x, double y, int direction)
      : Enemy(level, x, y, direction, BODY, {.walk = 1, .stuck = 2, .gameOver = 3}) {
    setRules({{IS_WALKING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE}});
    stuckAnimation();
  }

 private:
  static constexpr Body BODY{.sprite = SpriteKind::YellowSlimeEnemySprite, .speed = 0.8, .shadow = ROUND_SHADOW};
};

}  // namespace vormelind
