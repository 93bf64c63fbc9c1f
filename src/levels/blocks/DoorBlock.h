// A door sinks into the floor while the level's switches are pressed.
#pragma once

#include "levels/blocks/Block.h"

namespace vormelind {

class DoorBlock : public Block {
 public:
  // Shut.
  DoorBlock(Level& level, Point corner);

  // The cell changes at once, whoever stands on it; the picture takes a moment.
  void unlockBlock();
  void lockBlock();

  bool isDraggable() const override { return false; }
  void update() override;

 private:
  bool isOpen_ = false;
  std::string shutName_;
};

}  // namespace vormelind
