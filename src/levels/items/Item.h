// The base of what lies on a cell for Brumo to take, or for an enemy to eat. An item stops nobody.
#pragma once

#include "levels/DraggableObject.h"
#include "levels/layout/Kinds.h"

namespace vormelind {

class Entity;

class Item : public DraggableObject {
 public:
  static constexpr double RADIUS = 8;

  const ItemKind kind;

  Tile getTileValue() const override { return Tile::Free; }
  void update() override;
  void addTo(Fingerprint& print) const override;

 protected:
  Item(Level& level, ItemKind itemKind, Point corner, SpriteKind spriteKind);

  virtual void collected() { dead = true; }
  virtual void eaten() { dead = true; }

 private:
  bool isWithinReach(const Entity& creature, double reach) const;
};

}  // namespace vormelind
