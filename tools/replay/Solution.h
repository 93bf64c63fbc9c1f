// A way through a level as timed swipes, and the test of whether a person could play it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "replay/Replay.h"
#include "replay/Swipe.h"
#include "utils/SourceText.h"

namespace vormelind {

struct Move {
  int frame = 0;  // When the finger goes down, counted from the level's start.
  Cell cell;
  Direction direction = DOWN;
  int cells = 1;

  int endFrame() const { return frame + Swipe::framesFor(cells); }
};

struct Solution {
  static constexpr int SLACK = 4;         // How many frames early or late a person's swipe may come.
  static constexpr int LEAST_PAUSE = 12;  // Between two swipes.
  static constexpr int MOST_STEPS = 98;   // A skip counts as 99, and must never be the better record.

  std::vector<Move> moves;
  int endFrame = 0;  // The level has been won by then, even after late swipes.

  // From a script of `wait` and `slide` lines. Throws SourceError at any other.
  static Solution fromScript(std::span<const SourceLine> script);
  std::string script() const;

  bool leavesPauses() const;
  // The same swipes mistimed: all early, all late, each alone either way, and `mixes` random mixtures.
  std::vector<Solution> mistimings(int mixes) const;
};

// Why `solution` is not a perfect win of the level that `options` begins in, in the whole game. Empty if it is one.
std::string findFault(const Solution& solution, const ReplayOptions& options);

// The same for a person, who pauses between swipes, mistimes them, and has any seed and either shape of screen.
std::string findFaultForAPerson(const Solution& solution, ReplayOptions options, int mixes);

}  // namespace vormelind
