// A face as the game loads it: its glyphs painted onto one sheet, and a descriptor that says where each lies.
#pragma once

#include <pugixml.hpp>

#include "FontDesign.h"

namespace vormelind {

struct FontSheet {
  Bitmap image;
  pugi::xml_document descriptor;
};

// Paints every glyph of `design` in the colours of `face`. Small letters share their capitals' rectangles.
FontSheet paintFontSheet(const FontDesign& design, const Face& face);

}  // namespace vormelind
