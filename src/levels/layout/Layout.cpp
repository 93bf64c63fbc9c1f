/*
 * Turns the drawn text of a level into markers with pixel positions, or throws an error that names
 * the line. The text is read line by line: a camera line gives one marker, and any other line with
 * words in it is a row of the grid. Each cell is eaten from the left, piece by piece, until no
 * text is left, so several things can share a cell. The helpers shorten the very string_view that
 * the caller holds. Big ice leaves three cells waiting, and a + must fill each of them before the
 * text ends.
 */
#include "levels/layout/Layout.h"

#include "levels/layout/Legend.h"

namespace vormelind {
namespace {

constexpr std::string_view COMMENT = "//";
constexpr std::string_view FLOOR = ".";
constexpr std::string_view BIG_ICE_FILL = "+";
// Places count from 1, and the number ends up in the marker's name: @< gives hero_2.
constexpr std::string_view ARROWS = "v<^>";         // In the order of the directions.
constexpr std::string_view CRATE_CONTENTS = "rgb";  // In the order of the popsicles.

// SourceLine::words would take a wall for a comment.
std::vector<std::string_view> wordsOf(std::string_view text) {
  constexpr std::string_view SPACE = " \t";
  text = text.substr(0, text.find(COMMENT));
  std::vector<std::string_view> words;
  // Past the last word the find gives npos, which is the largest size_t and so ends the loop. A
  // blank text never enters it.
  for (std::size_t start = text.find_first_not_of(SPACE); start < text.size();) {
    const std::size_t end = text.find_first_of(SPACE, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(SPACE, end);
  }
  return words;
}

bool take(std::string_view& text, std::string_view symbol) {
  if (!text.starts_with(symbol)) return false;
  text.remove_prefix(symbol.size());
  return true;
}

// Takes one of `letters` off the text and gives its number, from 1; or gives 0.
int takeOneOf(std::string_view& text, std::string_view letters) {
  for (std::size_t index = 0; index < letters.size(); ++index) {
    if (take(text, letters.substr(index, 1))) return static_cast<int>(index) + 1;
  }
  return 0;
}

// Takes the longest symbol that the text begins with; or gives null.
const MarkerKind* takeSymbol(std::string_view& text) {
  const MarkerKind* best = nullptr;
  for (const MarkerKind& kind : LEGEND) {
    // The longest match keeps <> one teleport, although < matches as well. The order of LEGEND
    // therefore does not matter.
    if (text.starts_with(kind.symbol) && (!best || kind.symbol.size() > best->symbol.size())) best = &kind;
  }
  if (best) take(text, best->symbol);
  return best;
}

class Parser {
 public:
  Layout parse(std::string_view file, std::string_view text) && {
    for (const SourceLine& line : splitLines(file, text)) readLine(line);
    // Layout::fail takes its line from rowLines, which is empty here, so this error is built by
    // hand.
    if (layout_.rowLines.empty()) throw SourceError(file, 1, "there is no grid");
    if (!unfilled_.empty()) layout_.fail(unfilled_.front().ice, "big ice needs a + in each of its other three cells");

    // The corner of the last cell, not its far side: ScriptsManager adds one tile to it. In a grid
    // of 10 by 8 this is cell 9,7.
    const Point last = cornerOf({columns_ - 1, static_cast<int>(layout_.rowLines.size()) - 1});
    layout_.markers.push_back({std::string(LEVEL_START_MARKER)});
    layout_.markers.push_back({std::string(LEVEL_END_MARKER), last.x, last.y});
    return std::move(layout_);
  }

 private:
  struct BigIcePart {
    Cell cell;
    Cell ice;
  };

  void readLine(const SourceLine& line) {
    // Only a copy of the text is shortened, so wordsOf still sees the comment and finds no words
    // in it.
    if (std::string_view idea = line.text; line.number == 1 && take(idea, "// ")) layout_.idea = idea;
    const auto words = wordsOf(line.text);
    if (words.empty()) return;
    if (words[0] == "camera") {
      readCamera(line, words);
    } else {
      readRow(line, words);
    }
  }

  void readCamera(const SourceLine& line, const std::vector<std::string_view>& words) {
    if (words.size() != 6 || (words[1] != "narrow" && words[1] != "wide")) {
      line.fail("expected: camera narrow|wide X Y WIDTH HEIGHT");
    }
    // The four numbers travel in the name: "camera wide 0 8 320 480" becomes camera_0_8_320_480,
    // and ScriptsManager reads fields 1 to 4.
    Marker marker{std::string(words[1] == "wide" ? WIDE_CAMERA_MARKER : NARROW_CAMERA_MARKER), 0, 0, "camera"};
    for (std::size_t index = 2; index < words.size(); ++index) {
      marker.name.append("_").append(std::to_string(line.integer(words[index])));
    }
    layout_.markers.push_back(std::move(marker));
  }

  void readRow(const SourceLine& line, const std::vector<std::string_view>& cells) {
    const int row = static_cast<int>(layout_.rowLines.size());
    const int columns = static_cast<int>(cells.size());
    if (row == 0) columns_ = columns;
    if (columns != columns_) {
      line.fail("this row has " + std::to_string(columns) + " cells, and the first has " + std::to_string(columns_));
    }
    // Has to come before the cells are read, because Layout::fail looks up the row here.
    layout_.rowLines.push_back(line);
    for (int column = 0; column < columns; ++column) {
      // Ends because readPiece either shortens the text or throws.
      for (std::string_view rest = cells[column]; !rest.empty();) readPiece({column, row}, rest);
    }
  }

  void readPiece(Cell cell, std::string_view& text) {
    if (take(text, FLOOR)) return;
    if (take(text, BIG_ICE_FILL)) {
      const auto part = std::ranges::find(unfilled_, cell, &BigIcePart::cell);
      if (part == unfilled_.end()) layout_.fail(cell, "this + is no part of any big ice");
      unfilled_.erase(part);
      return;
    }

    const MarkerKind* const kind = takeSymbol(text);
    if (!kind) layout_.fail(cell, "'" + std::string(text) + "' is not in the legend");
    const Point corner = cornerOf(cell);
    Marker marker{std::string(kind->name), corner.x, corner.y, readName(*kind, cell, text)};
    if (kind->is(CollisionKind::CollisionAreaCollision)) {
      marker.width = TILE_WIDTH;
      marker.height = TILE_HEIGHT;
    }
    layout_.markers.push_back(std::move(marker));

    if (!kind->is(BlockKind::BigIceBlock)) return;
    // Ice at 3,2 waits for 4,2, 3,3 and 4,3, which all come later in reading order. A part outside
    // the grid is noted too; no + can reach it, so parse then fails the ice.
    for (const Cell part : {cell.neighbour(RIGHT), cell.neighbour(DOWN), cell.neighbour(RIGHT).neighbour(DOWN)}) {
      unfilled_.push_back({part, cell});
    }
  }

  // A marker's name carries what follows its symbol.
  std::string readName(const MarkerKind& kind, Cell cell, std::string_view& text) const {
    // Cg gives crate_2, and a bare C gives crate_0.
    if (kind.is(BlockKind::CrateBlock1)) return "crate_" + std::to_string(takeOneOf(text, CRATE_CONTENTS));
    if (!kind.isCreature()) return {};

    const int direction = takeOneOf(text, ARROWS);
    if (direction == 0) layout_.fail(cell, "a creature needs an arrow after it: v < ^ or >");
    return (kind.family == MarkerKind::Family::Hero ? "hero_" : "enemy_facing_") + std::to_string(direction);
  }

  Layout layout_;
  int columns_ = 0;
  std::vector<BigIcePart> unfilled_;
};

}  // namespace

void Layout::fail(Cell cell, std::string_view what) const {
  rowLines[cell.row].fail(("cell " + std::to_string(cell.column) + "," + std::to_string(cell.row) + ": ").append(what));
}

Layout parseLayout(std::string_view file, std::string_view text) { return Parser().parse(file, text); }

std::string layoutAssetName(int level) { return "levels/Map" + std::to_string(level) + "Small.txt"; }

}  // namespace vormelind
