// The base of everything that fills a cell and stops the walkers.
#pragma once

#include "levels/DraggableObject.h"
#include "levels/layout/Kinds.h"

namespace vormelind {

class Block : public DraggableObject {
 public:
  const BlockKind kind;

  Tile getTileValue() const override { return Tile::Solid; }
  // Whether it is ice of one cell, blue or purple.
  bool isSmallIce() const { return kind == BlockKind::IceBlock || kind == BlockKind::PurpleIceBlock; }

  // The shadow that blocks and teleports cast in the current chapter.
  static const Texture& chapterShadow();

 protected:
  static constexpr int SHADOW_Y_SHIFT = 4;

  Block(Level& level, BlockKind blockKind, Point corner, const Texture& shadow = chapterShadow(),
        int shadowYShift = SHADOW_Y_SHIFT)
      : DraggableObject(level, corner, shadow, shadowYShift), kind(blockKind) {}

  // Writes a tile into its own cell.
  void setTile(Tile tile) const;
  // Shows the glint that passes over ice and crates as they hop.
  void showGlint(int hopStep) const;
};

}  // namespace vormelind
