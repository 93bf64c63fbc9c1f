// A level as its designer drew it, and the text in which it is drawn. docs/levels.md describes the form.
#pragma once

#include <vector>

#include "utils/Direction.h"
#include "utils/Marker.h"
#include "utils/SourceText.h"

namespace vormelind {

struct Layout {
  std::string idea;                  // The comment on its first line.
  std::vector<Marker> markers;       // Those of the grid come in reading order.
  std::vector<SourceLine> rowLines;  // Where each row of the grid was drawn.

  // Throws the SourceError that names this cell of the grid and its line.
  [[noreturn]] void fail(Cell cell, std::string_view what) const;
};

// Throws SourceError for text that is not a layout. Whether it makes a sound level is for the build to check.
Layout parseLayout(std::string_view file, std::string_view text);

// Where the layout of one of the game's levels lies among the assets: "levels/Map7Small.txt".
std::string layoutAssetName(int level);

}  // namespace vormelind
