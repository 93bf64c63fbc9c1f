// A star glows while it rests beside another. When all of them do, they vanish.
#pragma once

#include "levels/blocks/Block.h"

namespace vormelind {

class StarBlock : public Block {
 public:
  StarBlock(Level& level, Point corner);

  // How many stars lay beside it at its last update. It glows if there were any.
  int contacts() const { return contacts_; }
  void disappear();

  Tile getTileValue() const override { return Tile::Star; }
  bool isDraggable() const override { return !isDisappearing_; }
  void update() override;
  void addTo(Fingerprint& print) const override;

 private:
  void glow();
  void fadeAway();

  int contacts_ = 0;
  bool isDisappearing_ = false;
};

}  // namespace vormelind
