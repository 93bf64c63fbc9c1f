// The roster of a level's enemies.
#pragma once

#include <memory>
#include <vector>

#include "entities/enemies/Enemy.h"

namespace vormelind {

class EnemiesManager {
 public:
  // One enemy for each enemy record of the level's layout.
  explicit EnemiesManager(Level& level);

  // In the layout's order. One that has died leaves its slot empty.
  std::vector<std::unique_ptr<Enemy>> enemies;

  // Each in turn acts, is tested against the hero, and is removed if it is dead.
  void update();
  void updateScreenPositions(const ScreenCamera& camera);
  void stopAllSprites();
  void playAllSprites();

 private:
  Level& level_;
};

}  // namespace vormelind
