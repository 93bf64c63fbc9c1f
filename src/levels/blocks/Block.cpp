/*
 * Gives blocks their shared helpers for the chapter's shadow, the grid and the glint.
 */
#include "levels/blocks/Block.h"

#include "levels/FieldArt.h"
#include "levels/Level.h"

namespace vormelind {

const Texture& Block::chapterShadow() {
  return chapterTexture(
      {"background_block_shadow_tile1", "background_block_shadow_tile2", "background_block_shadow_tile3"});
}

void Block::setTile(Tile tile) const { level_.levelData.setTileValueAt(cell(), tile); }

// While below HOP_LENGTH, steps 0 and 1 show picture 2, and steps 2 and 3 show picture 3.
void Block::showGlint(int hopStep) const { clip().holdAtFrame(hopStep < HOP_LENGTH ? 2 + hopStep / 2 : 1); }

}  // namespace vormelind
