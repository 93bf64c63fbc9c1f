// Lays pictures out enlarged, for their artist to judge.
#pragma once

#include <string>
#include <vector>

#include "bake/art/Studio.h"

namespace vormelind::art {

struct SheetOptions {
  std::vector<std::string> prefixes;
  std::vector<Colour> backgrounds{0xD7E6FC};  // The rows take them in turn.
  int zoom = 4;
  int width = 1600;     // Rows wrap before this many pixels of the sheet.
  bool packed = false;  // Whether animations share rows, as stills do.
};

// The pictures whose names begin with one of the prefixes, each animation on a row of its own.
// Throws std::runtime_error if a prefix matches nothing.
Bitmap contactSheet(Studio& studio, const SheetOptions& options);

}  // namespace vormelind::art
