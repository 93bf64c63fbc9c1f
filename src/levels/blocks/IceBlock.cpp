/*
 * Takes small ice through melting and forming, each a count of 40 updates with its clip starting
 * at the 20th. The begin method opens a phase, update counts, and finishChange either kills the
 * block or returns it to rest. Big ice has no phases and only sets up its picture, shadow and
 * depth here.
 */
#include "levels/blocks/IceBlock.h"

#include "levels/FieldArt.h"

namespace vormelind {
namespace {

constexpr int MELT_CLIP = 2;
constexpr int FREEZE_CLIP = 3;

// In updates since a lizard began to breathe.
constexpr int CHANGE_SHOWS = 20;
constexpr int CHANGE_ENDS = 40;

}  // namespace

IceBlock::IceBlock(Level& level, BlockKind blockKind, Point corner)
    : Block(level, blockKind, corner),
      restingTexture_(fieldTexture(kind == BlockKind::IceBlock ? "iceBlockAnim_a" : "purpleIceBlockAnim_a")) {
  showSprite(kind == BlockKind::IceBlock ? SpriteKind::BlueIceBlockSprite : SpriteKind::PurpleIceBlockSprite);
  rest();
}

void IceBlock::begin(Phase phase) {
  if (phase_ != Phase::Resting) return;
  phase_ = phase;
  rest();
  endHop();
  // Melting ice stays in view until its clip starts; forming ice is hidden until then.
  look_->visible = shadowImage_.visible = phase == Phase::Melting;
}

void IceBlock::update() {
  Block::update();
  if (phase_ == Phase::Resting) return;
  ++meltCounter_;
  if (meltCounter_ == CHANGE_SHOWS) showChange();
  if (meltCounter_ == CHANGE_ENDS) finishChange();
}

void IceBlock::showChange() {
  look_->visible = true;
  shadowImage_.visible = false;
  playClip(phase_ == Phase::Melting ? MELT_CLIP : FREEZE_CLIP);
}

void IceBlock::finishChange() {
  if (phase_ == Phase::Melting) {
    // The cell is free from here on, and the phase stays Melting so that the dying block cannot be
    // dragged.
    setTile(Tile::Free);
    dead = true;
    return;
  }
  phase_ = Phase::Resting;
  // Without this reset a later melt would count on from 40 and miss both marks.
  meltCounter_ = 0;
  shadowImage_.visible = true;
  rest();
}

void IceBlock::addTo(Fingerprint& print) const {
  Block::addTo(print);
  print.add(phase_);
  print.addRunning(meltCounter_);
}

BigIceBlock::BigIceBlock(Level& level, Point corner, bool isPurple)
    : Block(level, BlockKind::BigIceBlock, corner, fieldTexture("background_big_block_shadow_tile3")) {
  showSprite(isPurple ? SpriteKind::PurpleIceBigBlockSprite : SpriteKind::BlueIceBigBlockSprite);
  rest();
  // It takes its depth from its lower row.
  look_->pivotY = yShift_ = TILE_HEIGHT;
}

}  // namespace vormelind
