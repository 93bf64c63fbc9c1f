/*
 * Changes the door's cell at once when it is opened or shut, and lets update follow the clip with
 * the shadow and the depth.
 */
#include "levels/blocks/DoorBlock.h"

#include "levels/LevelLayers.h"

namespace vormelind {
namespace {

constexpr int UNLOCK_CLIP = 1;
constexpr int LOCK_CLIP = 2;

// How far the shadow falls when the door is up, on its way, and down.
constexpr std::array SHADOW_SHIFTS{4, 3, 0};
constexpr int SUNK = 2;

}  // namespace

DoorBlock::DoorBlock(Level& level, Point corner) : Block(level, BlockKind::DoorBlock, corner) {
  showSprite(SpriteKind::DoorBlockSprite);
  rest();
  // Kept because an open door takes BOTTOM_NAME, which sorts it beneath the other pictures.
  shutName_ = look_->name;
}

void DoorBlock::unlockBlock() {
  isOpen_ = true;
  playClip(UNLOCK_CLIP);
  setTile(Tile::Free);
}

void DoorBlock::lockBlock() {
  isOpen_ = false;
  look_->name = shutName_;
  playClip(LOCK_CLIP);
  setTile(Tile::Solid);
}

void DoorBlock::update() {
  Block::update();
  const int progress = std::min(clip().frameIndex(), SUNK);
  // Opening runs through 4, 3, 0 and shutting through 0, 3, 4; later pictures hold the last value.
  shadowYShift_ = SHADOW_SHIFTS[isOpen_ ? progress : SUNK - progress];
  if (isOpen_ && progress == SUNK) {
    shadowImage_.visible = false;
    look_->name = BOTTOM_NAME;
  } else if (!isOpen_ && progress > 0) {
    shadowImage_.visible = true;
  }
}

}  // namespace vormelind
