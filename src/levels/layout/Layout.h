// A level as its designer drew it, and the text in which it is drawn. docs/levels.md describes the form.
#pragma once

#include <span>
#include <vector>

#include "utils/Marker.h"
#include "utils/SourceText.h"

namespace vormelind {

struct Layout {
  std::vector<Marker> markers;       // The grid's come in reading order.
  std::vector<SourceLine> rowLines;  // The line of each row of the grid, for messages.
};

// Throws SourceError for text that is not a layout. Whether it is a sound level is not its concern.
Layout parseLayout(std::string_view file, std::string_view text);

}  // namespace vormelind
