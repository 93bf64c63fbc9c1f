/*
 * Builds one flattened sheet of 32-pixel tiles and slides it a pixel left and down every second
 * update, wrapping after one tile's width.
 */
#include "states/MenuBackground.h"

#include "interfaces/HudImage.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr int TILE_SIZE = 32;
constexpr int FRAMES_PER_PIXEL = 2;

int tilesAcross(double length) { return roundHalfUp(length / TILE_SIZE); }

}  // namespace

MenuBackground::MenuBackground() {
  // One tile more beyond each edge leaves room for the drift.
  for (int row = -1; row <= tilesAcross(SharedSettings::LOGICAL_HEIGHT); ++row) {
    for (int column = -1; column <= tilesAcross(Utils.LogicalWidth()); ++column) {
      tiles_.add<HudImage>("menuBackgroundTile", column * TILE_SIZE, row * TILE_SIZE);
    }
  }
  tiles_.flatten();
  backgroundContainer.addChild(tiles_);
  backgroundContainer.setScale(Utils.GFX_SCALE);
  Utils.rootMovie->addChild(backgroundContainer);
}

void MenuBackground::update() {
  // The counter runs from 0 to 63 and the drift from 0 to 31; the wrap to 0 is unseen because the
  // pattern repeats every 32 pixels.
  driftCounter_ = (driftCounter_ + 1) % (TILE_SIZE * FRAMES_PER_PIXEL);
  const int drift = driftCounter_ / FRAMES_PER_PIXEL;
  tiles_.moveTo(-drift, drift);
}

}  // namespace vormelind
