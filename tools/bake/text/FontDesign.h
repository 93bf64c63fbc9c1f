// A font as its designer wrote it in assets/fonts: the shapes of its glyphs, and the faces that colour them.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/Bitmap.h"
#include "utils/SourceText.h"

namespace vormelind {

// A pixel of a glyph, counted from the pen's column and the capitals' top row.
struct Dot {
  int x = 0;
  int y = 0;
  auto operator<=>(const Dot&) const = default;  // NOLINT(modernize-use-nullptr): it mistakes the implied "< 0".
};

// The uncoloured form of a glyph. An accent may reach beyond `width`.
struct GlyphShape {
  int width = 0;
  std::set<Dot> dots;
};

// One colouring of a design, and the files that it is baked to.
struct Face {
  std::string name;
  std::string imageFile;
  std::string descriptorFile;
  // Row by row from the capitals' top. The first colour also serves the rows above, the last the rows below.
  std::vector<Colour> fill;
  std::optional<Colour> outline;
  std::optional<Colour> shadow;
};

struct FontDesign {
  int size = 0;
  int lineHeight = 0;
  // The rows between the top of a line and the top of its capitals.
  int top = 0;
  int letterGap = 0;
  std::vector<Face> faces;
  std::map<char32_t, GlyphShape> glyphs;

  // The character whose glyph shows `character`: itself, or else its capital. None if there is no such glyph.
  std::optional<char32_t> shownAs(char32_t character) const;
};

// The last character that a font can hold, the end of Unicode's Latin Extended-A.
inline constexpr char32_t LAST_CHARACTER = 0x17F;

// The design written in `lines`. Throws SourceError at the first mistake.
FontDesign readFontDesign(const std::vector<SourceLine>& lines);

// The characters of a UTF-8 text.
std::u32string charactersOf(const std::string& text);

// A character in quotes, for a message.
std::string quoted(char32_t character);

}  // namespace vormelind
