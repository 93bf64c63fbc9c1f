// The recorded solutions of the game's levels.
#pragma once

#include <filesystem>

#include "replay/Solution.h"
#include "services/Utils.h"

namespace vormelind {

inline std::filesystem::path solutionFile(int level) {
  return std::string(TESTS_DIR "/replays/level-") + (level < 10 ? "0" : "") + std::to_string(level) + ".replay";
}

inline Solution solutionOf(int level) { return Solution::fromScript(readLines(solutionFile(level))); }

}  // namespace vormelind
