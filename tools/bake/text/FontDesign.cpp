/*
 * Turns the lines of a font's source into a FontDesign, one statement at a time. readFontDesign
 * hands the remaining lines to readStatement, which picks a reader by the first word and returns
 * how many lines were used, so that the next statement begins there. The readers all fill the same
 * design, and order matters: a mark can only be set on a letter drawn further up. Mistakes are
 * reported through the SourceLine they stand on.
 */
#include "FontDesign.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <span>

namespace vormelind {
namespace {

using Words = std::vector<std::string>;
using Rows = std::span<const SourceLine>;

constexpr char INK = 'X';
constexpr char PAPER = '.';
constexpr char32_t NO_BREAK_SPACE = 0xA0;
constexpr int ACCENT_GAP = 1;

char32_t capitalOf(char32_t letter) {
  // The distance is 32, so 'é' (0xE9) becomes 'É' (0xC9). The pairs of 'œ' and 'ÿ' lie at other
  // distances, hence their own lines above the rule.
  constexpr char32_t CASE_DISTANCE = U'a' - U'A';
  if (letter == U'œ') return U'Œ';
  if (letter == U'ÿ') return U'Ÿ';
  const bool isSmall = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ');
  return isSmall ? letter - CASE_DISTANCE : letter;
}

bool isGridRow(const SourceLine& line) { return line.text.starts_with(INK) || line.text.starts_with(PAPER); }

Colour readColour(const SourceLine& line, const std::string& word) {
  constexpr std::size_t DIGITS = 6;
  Colour colour = 0;
  const char* const end = word.data() + word.size();
  // Parsing stops at the first character that is not a hexadecimal digit, so the end must be
  // reached too: '12345G' has six characters but stops at the G.
  if (word.size() != DIGITS || std::from_chars(word.data(), end, colour, 16).ptr != end) {
    line.fail("'" + word + "' is not a colour");
  }
  return colour;
}

// The `count` shapes that stand side by side in `rows`.
std::vector<GlyphShape> readGrids(const SourceLine& heading, Rows rows, std::size_t count) {
  if (rows.empty()) heading.fail("a grid must follow");
  std::vector<GlyphShape> shapes(count);
  for (int y = 0; const SourceLine& row : rows) {
    const Words cells = row.words();
    if (cells.size() != count) row.fail("expected " + std::to_string(count) + " grids side by side");
    for (std::size_t index = 0; index < count; ++index) {
      GlyphShape& shape = shapes[index];
      const std::string& pixels = cells[index];
      // The first row sets the width of each grid, and the rows below must match it. Grids side by
      // side may differ in width.
      if (y == 0) shape.width = static_cast<int>(pixels.size());
      if (std::ssize(pixels) != shape.width) row.fail("'" + pixels + "' is not as wide as the row above");
      for (int x = 0; x < shape.width; ++x) {
        if (pixels[x] != INK && pixels[x] != PAPER) row.fail("a grid is drawn with 'X' and '.'");
        if (pixels[x] == INK) shape.dots.insert({x, y});
      }
    }
    ++y;
  }
  return shapes;
}

// Counts down to the lowest inked row, so blank rows at the foot of a grid add nothing, and a
// shape without ink has 0 rows.
int rowsOf(const GlyphShape& shape) {
  int rows = 0;
  for (const Dot dot : shape.dots) rows = std::max(rows, dot.y + 1);
  return rows;
}

// Works on its own copy of the letter and keeps the letter's width, so a mark never changes the
// advance. For a letter 5 wide and 7 rows high and a mark 3 wide and 2 high, left is 1. Above, top
// is -2 - 1 = -3: the mark fills rows -3 and -2, and row -1 stays bare. Below, top is 7, directly
// under the last inked row.
GlyphShape withMark(GlyphShape letter, const GlyphShape& mark, bool isAbove) {
  const int left = (letter.width - mark.width) / 2;
  const int top = isAbove ? -rowsOf(mark) - ACCENT_GAP : rowsOf(letter);
  for (const Dot dot : mark.dots) letter.dots.insert({left + dot.x, top + dot.y});
  return letter;
}

void addGlyph(FontDesign& design, const SourceLine& line, char32_t character, const GlyphShape& shape) {
  if (character > LAST_CHARACTER) line.fail(quoted(character) + " is not a Latin character");
  // emplace leaves an existing glyph alone and says so, which is how a second drawing is noticed.
  // Drawn, marked and space glyphs all pass through here.
  if (!design.glyphs.emplace(character, shape).second) line.fail(quoted(character) + " is drawn twice");
}

void readGlyphs(FontDesign& design, const SourceLine& line, Rows rows) {
  // The second word is sure to exist, since readStatement turns away statements of a single word.
  // Its characters and the grids pair up from left to right: 'AB' needs two grids in every row.
  const std::u32string characters = charactersOf(line.words()[1]);
  const std::vector<GlyphShape> shapes = readGrids(line, rows, characters.size());
  for (std::size_t index = 0; index < shapes.size(); ++index) addGlyph(design, line, characters[index], shapes[index]);
}

void readMark(FontDesign& design, const SourceLine& line, Rows rows) {
  const Words words = line.words();
  const std::u32string marked = charactersOf(words[1]);
  const std::u32string letters = charactersOf(words.back());
  // Letters pair up by position: 'above ÉÀ EA' puts the one mark that follows on E for É and on A
  // for À.
  if (words.size() != 3 || marked.size() != letters.size()) line.fail("expected marked letters, then as many bare");
  const GlyphShape mark = readGrids(line, rows, 1).front();
  for (std::size_t index = 0; index < letters.size(); ++index) {
    const auto letter = design.glyphs.find(letters[index]);
    if (letter == design.glyphs.end()) line.fail(quoted(letters[index]) + " is not drawn yet");
    addGlyph(design, line, marked[index], withMark(letter->second, mark, words[0] == "above"));
  }
}

// Reads a face's heading and the lines that describe it, from the start of `lines`. Returns how many it took.
std::size_t readFace(FontDesign& design, Rows lines) {
  const Words heading = lines.front().words();
  Face face{.name = heading[1]};
  for (const std::string& word : std::span(heading).subspan(2)) face.name += " " + word;

  std::size_t taken = 1;
  // An empty line ends the face and is not counted as taken; readStatement then passes over it. A
  // line that has text but yields no words does not end the face.
  for (; taken < lines.size() && !lines[taken].text.empty(); ++taken) {
    const SourceLine& line = lines[taken];
    const Words words = line.words();
    if (words.empty()) continue;
    if (words[0] == "files" && words.size() == 3) {
      face.imageFile = words[1] + ".png";
      face.descriptorFile = words[2] + ".xml";
    } else if (words[0] == "fill") {
      for (const std::string& word : std::span(words).subspan(1)) face.fill.push_back(readColour(line, word));
    } else if (words[0] == "outline" && words.size() == 2) {
      face.outline = readColour(line, words[1]);
    } else if (words[0] == "shadow" && words.size() == 2) {
      face.shadow = readColour(line, words[1]);
    } else {
      line.fail("expected 'files IMAGE DESCRIPTOR', 'fill COLOUR...', 'outline COLOUR' or 'shadow COLOUR'");
    }
  }
  if (face.imageFile.empty() || face.fill.empty()) lines.front().fail("a face needs 'files' and 'fill'");
  design.faces.push_back(face);
  return taken;
}

void readMeasure(FontDesign& design, const SourceLine& line) {
  // Maps each word to the member it sets, so another plain number needs only a new entry here.
  static const std::map<std::string, int FontDesign::*> MEASURES = {{"size", &FontDesign::size},
                                                                    {"line-height", &FontDesign::lineHeight},
                                                                    {"top", &FontDesign::top},
                                                                    {"letter-gap", &FontDesign::letterGap}};
  const Words words = line.words();
  if (words[0] == "space") {
    // A space is a glyph with a width and no dots. The no-break space gets the same width, so
    // texts can use either.
    for (const char32_t space : {U' ', NO_BREAK_SPACE}) addGlyph(design, line, space, {line.integer(words[1])});
  } else if (MEASURES.contains(words[0])) {
    design.*MEASURES.at(words[0]) = line.integer(words[1]);
  } else {
    line.fail("'" + words[0] + "' means nothing here");
  }
}

// Reads the statement that begins `lines`. Returns how many lines it took.
std::size_t readStatement(FontDesign& design, Rows lines) {
  const SourceLine& line = lines.front();
  const Words words = line.words();
  if (words.empty()) return 1;
  // The readers below rely on this check when they take words[1].
  if (words.size() == 1) line.fail("'" + words[0] + "' cannot stand alone");
  if (words[0] == "face") return readFace(design, lines);

  // Takes the unbroken run of grid rows under the statement; the first other line, even an empty
  // one, ends it. A measure takes just its own line, so grid rows after it would be read as
  // statements and refused.
  const Rows rows(lines.begin() + 1, std::find_if_not(lines.begin() + 1, lines.end(), isGridRow));
  if (words[0] == "glyphs") {
    readGlyphs(design, line, rows);
  } else if (words[0] == "above" || words[0] == "below") {
    readMark(design, line, rows);
  } else {
    readMeasure(design, line);
    return 1;
  }
  return 1 + rows.size();
}

}  // namespace

// A small letter that was drawn itself wins over its capital. Without its own glyph, 'é' is shown
// as 'É', but never as a bare 'E'.
std::optional<char32_t> FontDesign::shownAs(char32_t character) const {
  if (glyphs.contains(character)) return character;
  if (glyphs.contains(capitalOf(character))) return capitalOf(character);
  return std::nullopt;
}

FontDesign readFontDesign(const std::vector<SourceLine>& lines) {
  FontDesign design;
  // Each statement takes at least one line, which is what makes this loop end.
  for (Rows rest = lines; !rest.empty();) rest = rest.subspan(readStatement(design, rest));
  // The measures may stand anywhere in the file, so they can only be checked once all of it is
  // read. The message needs a line to point at, hence the test for empty input.
  if (!lines.empty() && (design.size <= 0 || design.lineHeight <= 0)) {
    lines.front().fail("a font needs 'size' and 'line-height'");
  }
  return design;
}

std::u32string charactersOf(const std::string& text) {
  const std::wstring wide = pugi::as_wide(text);
  return {wide.begin(), wide.end()};
}

std::string quoted(char32_t character) {
  return "'" + pugi::as_utf8(std::wstring(1, static_cast<wchar_t>(character))) + "'";
}

}  // namespace vormelind
