// From the text of a chapter card's layout to the records of its cut-outs. docs/cards.md describes the form.
#pragma once

#include <span>
#include <vector>

#include "utils/Marker.h"

namespace vormelind {

// The markers in a layout's text, in order. Throws SourceError for a line that places nothing on the plate.
std::vector<Marker> parseCardLayout(std::string_view file, std::string_view text);

// Reads a card's markers.
struct PapercraftScriptsManager {
  // Unknown markers are skipped.
  explicit PapercraftScriptsManager(std::span<const Marker> markers);

  // In the layout's order. A record's `width` is its height level, and its `height` the picture that it starts on.
  std::vector<GenericScript> papercraftImages;
};

}  // namespace vormelind
