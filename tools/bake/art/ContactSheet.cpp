/*
 * Places the frames of the chosen pictures in rows and then copies them, enlarged, onto one sheet.
 * arrange() works wholly in unenlarged pixels, and contactSheet() multiplies by the zoom only when
 * it sizes and fills the result. Between the two go pointers to bitmaps that the studio hands out,
 * so the studio must keep them alive until the copying is done.
 */
#include "bake/art/ContactSheet.h"

#include <algorithm>

namespace vormelind::art {
namespace {

// In unenlarged pixels, so the gap on the sheet grows with the zoom.
constexpr int GAP = 2;
constexpr Colour MOUNT = 0x50506C;

struct Placed {
  const Bitmap* bitmap;
  int left;
  int top;
  int row;
};

// A picture that matches two prefixes is chosen twice, and the order follows the prefixes first.
std::vector<const Picture*> choose(const Studio& studio, const std::vector<std::string>& prefixes) {
  std::vector<const Picture*> chosen;
  for (const std::string& prefix : prefixes) {
    const std::size_t before = chosen.size();
    for (const Picture& picture : studio.pictures()) {
      if (picture.name.starts_with(prefix)) chosen.push_back(&picture);
    }
    if (chosen.size() == before) throw std::runtime_error("no picture's name begins with '" + prefix + "'");
  }
  return chosen;
}

std::vector<Placed> arrange(Studio& studio, const SheetOptions& options) {
  std::vector<Placed> placed;
  Placed next{nullptr, GAP, GAP, 0};
  int bottom = GAP;
  const auto endRow = [&] {
    // On an empty row this does nothing, so calls in succession leave no blank rows and skip no
    // background.
    if (next.left > GAP) next = {nullptr, GAP, bottom, next.row + 1};
  };
  for (const Picture* picture : choose(studio, options.prefixes)) {
    const bool ownRow = picture->animated && !options.packed;
    if (ownRow) endRow();
    for (int frame = 0; frame < picture->frames; ++frame) {
      // At zoom 4 and width 1600 a row holds 400 pixels, gaps included. A frame too wide for that
      // still gets placed, alone on its row, and the sheet becomes wider.
      if ((next.left + picture->width + GAP) * options.zoom > options.width) endRow();
      next.bitmap = &studio.paint(*picture, frame);
      placed.push_back(next);
      next.left += picture->width + GAP;
      bottom = std::max(bottom, next.top + picture->height + GAP);
    }
    if (ownRow) endRow();
  }
  return placed;
}

}  // namespace

Bitmap contactSheet(Studio& studio, const SheetOptions& options) {
  const std::vector<Placed> placed = arrange(studio, options);
  const int zoom = options.zoom;
  int width = 0;
  int height = 0;
  for (const Placed& item : placed) {
    width = std::max(width, item.left + item.bitmap->width + GAP);
    height = std::max(height, item.top + item.bitmap->height + GAP);
  }
  Bitmap sheet(width * zoom, height * zoom, Pixel::of(MOUNT));
  for (const auto& [bitmap, left, top, row] : placed) {
    const Pixel background = Pixel::of(options.backgrounds[row % options.backgrounds.size()]);
    for (int y = 0; y < bitmap->height * zoom; ++y) {
      for (int x = 0; x < bitmap->width * zoom; ++x) {
        // The integer division repeats each source pixel `zoom` times in both directions.
        sheet.at(left * zoom + x, top * zoom + y) = over(bitmap->at(x / zoom, y / zoom), background);
      }
    }
  }
  return sheet;
}

}  // namespace vormelind::art
