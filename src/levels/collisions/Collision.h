// The base of what is fixed to the floor: teleports, the exit, holes, spikes and switches.
#pragma once

#include "levels/Tile.h"

namespace vormelind {

class Level;
class ScreenCamera;

class Collision {
 public:
  Collision(const Collision&) = delete;
  Collision& operator=(const Collision&) = delete;
  virtual ~Collision() = default;

  const Point corner;  // Of its cell.

  Cell cell() const { return cellAt(corner + HALF_TILE); }

  // Once a frame, in this order.
  virtual void update() {}
  virtual void checkEntitiesCollision() {}
  virtual void updateScreenPosition(const ScreenCamera& /*camera*/) {}
  // When the level is held, and when it goes on.
  virtual void stopSprite() {}
  virtual void playSprite() {}

 protected:
  Collision(Level& level, Point cellCorner) : corner(cellCorner), level_(level) {}

  Level& level_;
};

// A blocked rectangle with no picture. It writes its cells solid once, as it is built, and takes part in nothing else;
// it stands in the list of collisions all the same, where the hop hint draws from.
class CollisionAreaCollision : public Collision {
 public:
  CollisionAreaCollision(Level& level, const Rect& area, Tile tile);
};

}  // namespace vormelind
