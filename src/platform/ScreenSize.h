// The size of a screen as it is written on a command line.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>

#include "utils/Geometry.h"

namespace vormelind {

// Reads "1136x640". Throws std::runtime_error for anything else, and for a size that no screen has.
inline Size parseScreenSize(const std::string& text) {
  constexpr int LEAST = 16;
  constexpr int MOST = 16384;
  Size size;
  const char* const end = text.data() + text.size();
  const char* const cross = std::from_chars(text.data(), end, size.width).ptr;
  const bool isWellFormed = *cross == 'x' && std::from_chars(cross + 1, end, size.height).ptr == end;
  if (!isWellFormed || std::min(size.width, size.height) < LEAST || std::max(size.width, size.height) > MOST) {
    throw std::runtime_error("'" + text + "' is not the size of a screen, such as 1136x640");
  }
  return size;
}

}  // namespace vormelind
