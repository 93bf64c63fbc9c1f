// A typeface of little pictures, drawn at the size at which they were made.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "display/Texture.h"

namespace vormelind {

struct Glyph {
  Texture texture;
  int xOffset = 0;  // From the pen, which runs along the top of the line.
  int yOffset = 0;
  int advance = 0;
};

class BitmapFont {
 public:
  // From the bytes of a PNG file and of the XML file that describes its glyphs.
  BitmapFont(std::string_view png, std::string_view xml);
  BitmapFont(const BitmapFont&) = delete;
  BitmapFont& operator=(const BitmapFont&) = delete;

  // Loads a font for good, under the face name that its description gives.
  static void Register(std::string_view png, std::string_view xml);
  // The registered font of that face. Asking for one that is not there is a bug, and throws.
  static const BitmapFont& Named(std::string_view face);

  int lineHeight() const { return lineHeight_; }
  // Null if the font lacks the character.
  const Glyph* glyph(char32_t character) const;
  // How far the pen moves over `text`.
  int measure(std::u32string_view text) const;

 private:
  IndexedBitmap bitmap_;
  std::string face_;
  int lineHeight_ = 0;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace vormelind
