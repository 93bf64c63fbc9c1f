/*
 * Turns one table row into a fixed block. The row is picked by kind and look, and the private
 * constructor takes from it the offset, the shadow and the picture, with an animated crown on the
 * tall rocks. After that, only the crown can be stopped or played.
 */
#include "levels/blocks/SceneryBlock.h"

#include <optional>

#include "levels/FieldArt.h"

namespace vormelind {

struct SceneryBlock::Art {
  BlockKind kind;
  std::string_view picture;
  // A tree's 6 puts it in front of a rock of the same row, whose offset is 0.
  int yOffset;  // Moves the block itself, and so its depth, but not off its cell.
  int pivotY;   // How far the picture reaches above the block.
  std::string_view shadow;
  int shadowYShift;
  std::optional<SpriteKind> crown;
};

namespace {

constexpr std::string_view CHAPTER_SHADOW;
constexpr Point CROWN_POSITION{16, 8};

using enum BlockKind;
// A kind needs a row here before it can be built, since artOf dereferences what the search
// returns. The two icicle rows must stay next to each other and in this order, because the second
// look is read as first[1].
constexpr SceneryBlock::Art SCENERY[] = {
    {RockBlock1, "rockBlock1", 0, 0, CHAPTER_SHADOW, 4},
    {RockBlock2, "rockBlock2", 0, 0, CHAPTER_SHADOW, 4},
    {TreeBlock1, "treeBlock1", 6, 24, "background_tree_shadow_tile1", 2},
    {TreeBlock2, "treeBlock2", 6, 24, "background_tree_shadow_tile1", 2},
    {TreeBlock3, "treeBlock3", 6, 24, "background_tree_shadow_tile1", 2},
    {TreeBlock4, "treeBlock4", 6, 24, "background_tree_shadow_tile1", 2},
    {LogBlock1, "logBlock1", 0, 0, "background_log_shadow_tile1", 3},
    {LogBlock2, "logBlock2", 0, 0, "background_log_shadow_tile1", 4},
    {MushroomBlock1, "mushroomBlock1", 4, 24, "background_mushroom_shadow_tile1", 3},
    {MushroomBlock2, "mushroomBlock2", 4, 24, "background_mushroom_shadow_tile1", 3},
    {IcicleBlock, "icicleBlock1", 8, 24, "background_tree_shadow_tile3", 0},
    {IcicleBlock, "icicleBlock2", 8, 24, "background_tree_shadow_tile3", 0},
    {FireRockBlock, "rockBlockTall1", 0, 9, CHAPTER_SHADOW, 10, SpriteKind::FireSprite},
    {IceRockBlock, "rockBlockTall2", 0, 9, CHAPTER_SHADOW, 10, SpriteKind::IceSprite},
};

const Texture& shadowOf(const SceneryBlock::Art& art) {
  // A fire rock brings the cave's shadow with it to the glacier.
  if (art.kind == FireRockBlock && Utils.CurrentChapter > 1) return fieldTexture("background_block_shadow_tile2");
  return art.shadow == CHAPTER_SHADOW ? Block::chapterShadow() : fieldTexture(art.shadow);
}

// Only the icicle has a second look.
const SceneryBlock::Art& artOf(BlockKind kind, int look) {
  const SceneryBlock::Art* const first = std::ranges::find(SCENERY, kind, &SceneryBlock::Art::kind);
  return kind == IcicleBlock && look > 0 ? first[1] : *first;
}

}  // namespace

// The row is looked up before anything else because the base class already needs its kind, offset
// and shadow.
SceneryBlock::SceneryBlock(Level& level, BlockKind blockKind, Point corner, int look)
    : SceneryBlock(level, artOf(blockKind, look), corner) {}

SceneryBlock::SceneryBlock(Level& level, const Art& art, Point corner)
    : Block(level, art.kind, {corner.x, corner.y + art.yOffset}, shadowOf(art), art.shadowYShift),
      texture_(fieldTexture(art.picture)) {
  auto look = std::make_unique<Container>();
  // Only the picture is lifted by the pivot; the crown keeps its own place in the container.
  look->add<Image>(texture_).pivotY = art.pivotY;
  if (art.crown) {
    auto& crown = look->add<GameSprite>(*art.crown);
    crown.moveTo(CROWN_POSITION.x, CROWN_POSITION.y);
    // The pointer stays good through the move below: the container changes owner, not address.
    crown_ = &crown.gfxHandleClip();
  }
  show(std::move(look));
}

void SceneryBlock::stopSprite() {
  // Null for blocks without a crown, which have nothing to stop.
  if (crown_) crown_->hold();
}

void SceneryBlock::playSprite() {
  if (crown_) crown_->resume();
}

}  // namespace vormelind
