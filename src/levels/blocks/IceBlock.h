// Ice, the block that is there to be slid: of one cell, which can melt and form, or of four, which cannot.
#pragma once

#include "levels/blocks/Block.h"

namespace vormelind {

// Blue or purple, by its kind.
class IceBlock : public Block {
 public:
  enum class Phase { Resting, Melting, Forming };

  IceBlock(Level& level, BlockKind blockKind, Point corner);

  // Each is ignored unless the block is resting.
  void setAboutToBeMelted() { begin(Phase::Melting); }
  void setAboutToBeFreezed() { begin(Phase::Forming); }

  Tile getTileValue() const override { return Tile::Ice; }
  bool isDraggable() const override { return phase_ == Phase::Resting; }
  const Texture& getTexture() const override { return restingTexture_; }
  void update() override;
  void addTo(Fingerprint& print) const override;

 private:
  void showHop(int step) override { showGlint(step); }
  void begin(Phase phase);
  void showChange();
  void finishChange();

  const Texture& restingTexture_;
  Phase phase_ = Phase::Resting;
  int meltCounter_ = 0;  // Updates since it began to melt or to form.
};

class BigIceBlock : public Block {
 public:
  BigIceBlock(Level& level, Point corner, bool isPurple);

  Tile getTileValue() const override { return Tile::Ice; }
  Rect footprint() const override { return {xPos, yPos, 2 * TILE_WIDTH, 2 * TILE_HEIGHT}; }
  // It is held and let go with the level only while it hops. Let go in mid-hop, it plays its glint on from the
  // second picture until the hop's end puts it back on the first.
  void stopSprite() override {
    if (isHopping()) clip().hold();
  }
  void playSprite() override {
    if (isHopping()) clip().resume();
  }

 private:
  // It shows its second picture as the hop begins, and its first at the end.
  void showHop(int step) override {
    if (step <= 1) clip().holdAtFrame(2);
    if (step >= HOP_LENGTH) clip().holdAtFrame(1);
  }
};

}  // namespace vormelind
