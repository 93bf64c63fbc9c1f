// A key that bobs on its cell. It opens nothing, so none of the sixty levels holds one.
#pragma once

#include "levels/items/Item.h"

namespace vormelind {

class KeyItem : public Item {
 public:
  KeyItem(Level& level, Point corner) : Item(level, ItemKind::KeyItem, corner, SpriteKind::KeyItemSprite) {}

  void update() override {
    Item::update();
    floatAmount_ += BOB_SPEED;
    yShift_ = -std::abs(std::sin(floatAmount_)) * BOB_HEIGHT;
  }
  // Its glitter goes on while the level is held, though it bobs no more.
  void stopSprite() override {}
  void playSprite() override {}

 private:
  static constexpr double BOB_SPEED = 0.1;  // Radians an update.
  static constexpr double BOB_HEIGHT = 4;

  double floatAmount_ = 0;
};

}  // namespace vormelind
