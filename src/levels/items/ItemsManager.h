// Owns the items of a level.
#pragma once

#include "levels/ObjectList.h"
#include "levels/items/Item.h"

namespace vormelind {

class ItemsManager {
 public:
  explicit ItemsManager(Level& level);

  ObjectList<Item> items;

  void update() { updateAndSweep(items); }
  void updateScreenPositions(const ScreenCamera& camera);
  void stopAllSprites();
  void playAllSprites();

  // The first item whose box holds the point, or null.
  Item* getItemAt(Point point) const { return findAt(items, point); }
  void createItemAt(ItemKind kind, Point corner);

 private:
  Level& level_;
};

}  // namespace vormelind
