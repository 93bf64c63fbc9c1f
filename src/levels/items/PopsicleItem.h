// The prizes of a level. One that the player has won before is half transparent.
#pragma once

#include "levels/items/Item.h"

namespace vormelind {

// Red, green or blue, by its kind.
class PopsicleItem : public Item {
 public:
  PopsicleItem(Level& level, ItemKind itemKind, Point corner);

  void update() override;

 private:
  void collected() override;
  void eaten() override;

  std::array<const Texture*, 3> shadows_;  // They shrink as it rises.
};

}  // namespace vormelind
