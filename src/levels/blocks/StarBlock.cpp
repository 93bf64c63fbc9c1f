/*
 * Counts the star cells around a resting star on each update and picks its picture from that
 * count. Once disappear() has been called, the update fades the star instead, giving up its cell
 * and marking it dead when the clip ends.
 */
#include "levels/blocks/StarBlock.h"

#include "levels/Level.h"

namespace vormelind {
namespace {

constexpr int DISAPPEAR_CLIP = 2;

}  // namespace

StarBlock::StarBlock(Level& level, Point corner) : Block(level, BlockKind::StarBlock, corner) {
  showSprite(SpriteKind::StarBlockSprite);
  rest();
}

void StarBlock::disappear() {
  isDisappearing_ = true;
  playClip(DISAPPEAR_CLIP);
}

void StarBlock::update() {
  Block::update();
  if (isDisappearing_) {
    fadeAway();
  } else {
    glow();
  }
}

void StarBlock::glow() {
  contacts_ = 0;
  // A moving star counts no neighbours, so contacts_ stays 0 and it shows frame 0 until it rests
  // again.
  if (!movement()) {
    for (const Direction side : {DOWN, LEFT, UP, RIGHT}) {
      if (level_.levelData.getTileValueAt(cell().neighbour(side)) == Tile::Star) ++contacts_;
    }
  }
  clip().setFrameIndex(contacts_ > 0 ? level_.blocksManager.starBlockFrame() : 0);
}

void StarBlock::fadeAway() {
  dead = clip().isFinished();
  shadowImage_.visible = false;
  // Ice may have formed on the cell since the star gave it up.
  if (level_.levelData.getTileValueAt(cell()) == Tile::Star) setTile(Tile::Free);
}

void StarBlock::addTo(Fingerprint& print) const {
  Block::addTo(print);
  print.add(contacts_, isDisappearing_);
  if (isDisappearing_) print.addRunning(clip().ticksPlayed(), TICKS_PER_FRAME);
}

}  // namespace vormelind
