#include "FontSheet.h"

#include <algorithm>

namespace vormelind {
namespace {

constexpr int SHEET_COLUMNS = 16;
// Keeps a glyph that is drawn between two screen pixels from showing an edge of its neighbour.
constexpr int GUTTER = 1;

struct PaintedGlyph {
  std::map<Dot, Colour> pixels;
  // The corner and size of the box round the pixels.
  Dot corner;
  int width = 0;
  int height = 0;
  Dot placeOnSheet;
};

// Colours what lies at each of `steps` from a pixel and is still bare.
void spread(std::map<Dot, Colour>& pixels, Colour colour, std::initializer_list<Dot> steps) {
  const std::map<Dot, Colour> before = pixels;
  for (const auto& pixel : before) {
    for (const Dot step : steps) pixels.emplace(Dot{pixel.first.x + step.x, pixel.first.y + step.y}, colour);
  }
}

void measure(PaintedGlyph& glyph) {
  if (glyph.pixels.empty()) return;
  const auto rowOf = [](const auto& pixel) { return pixel.first.y; };
  const auto [highest, lowest] = std::ranges::minmax_element(glyph.pixels, {}, rowOf);
  glyph.corner = {glyph.pixels.begin()->first.x, highest->first.y};
  glyph.width = glyph.pixels.rbegin()->first.x - glyph.corner.x + 1;
  glyph.height = lowest->first.y - glyph.corner.y + 1;
}

PaintedGlyph paint(const GlyphShape& shape, const Face& face) {
  PaintedGlyph glyph;
  const int lastRow = static_cast<int>(face.fill.size()) - 1;
  for (const Dot dot : shape.dots) glyph.pixels[dot] = face.fill[std::clamp(dot.y, 0, lastRow)];
  if (face.outline) spread(glyph.pixels, *face.outline, {{-1, 0}, {1, 0}, {0, -1}, {0, 1}});
  if (face.shadow) spread(glyph.pixels, *face.shadow, {{0, 1}});
  measure(glyph);
  return glyph;
}

// Gives each glyph a cell of a grid, and returns the sheet with all of them on it.
Bitmap arrange(std::map<char32_t, PaintedGlyph>& glyphs) {
  Dot cell;
  for (const auto& [character, glyph] : glyphs) {
    cell = {std::max(cell.x, glyph.width + GUTTER), std::max(cell.y, glyph.height + GUTTER)};
  }
  const int rows = (static_cast<int>(glyphs.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
  Bitmap sheet(SHEET_COLUMNS * cell.x, rows * cell.y);
  for (int index = 0; auto& [character, glyph] : glyphs) {
    glyph.placeOnSheet = {index % SHEET_COLUMNS * cell.x, index / SHEET_COLUMNS * cell.y};
    for (const auto& [dot, colour] : glyph.pixels) {
      sheet.at(glyph.placeOnSheet.x + dot.x - glyph.corner.x, glyph.placeOnSheet.y + dot.y - glyph.corner.y) =
          Pixel::of(colour);
    }
    ++index;
  }
  return sheet;
}

}  // namespace

FontSheet paintFontSheet(const FontDesign& design, const Face& face) {
  std::map<char32_t, PaintedGlyph> glyphs;
  for (const auto& [character, shape] : design.glyphs) glyphs[character] = paint(shape, face);
  FontSheet sheet{.image = arrange(glyphs)};

  pugi::xml_node font = sheet.descriptor.append_child("font");
  font.append_attribute("face") = face.name.c_str();
  font.append_attribute("size") = design.size;
  font.append_attribute("lineHeight") = design.lineHeight;
  for (char32_t character = 0; character <= LAST_CHARACTER; ++character) {
    const std::optional<char32_t> shown = design.shownAs(character);
    if (!shown) continue;
    const PaintedGlyph& glyph = glyphs.at(*shown);
    pugi::xml_node entry = font.append_child("glyph");
    entry.append_attribute("code") = static_cast<int>(character);
    entry.append_attribute("x") = glyph.placeOnSheet.x;
    entry.append_attribute("y") = glyph.placeOnSheet.y;
    entry.append_attribute("width") = glyph.width;
    entry.append_attribute("height") = glyph.height;
    // Half of the gap stands before the letter, so that an outline stays inside the letter's own advance.
    entry.append_attribute("xOffset") = glyph.corner.x + design.letterGap / 2;
    entry.append_attribute("yOffset") = glyph.corner.y + design.top;
    entry.append_attribute("advance") = design.glyphs.at(*shown).width + design.letterGap;
  }
  return sheet;
}

}  // namespace vormelind
