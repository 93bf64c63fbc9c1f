// Lines on stderr.
#pragma once

#include <string_view>

namespace vormelind {

struct Logger {
  bool verbose = false;

  // A line for developers, shown only when `verbose`.
  void Debug(std::string_view line) const;
  // A line that the player should see: something failed, and the game goes on without it.
  void Warn(std::string_view line) const;
};

inline Logger Log;

}  // namespace vormelind
