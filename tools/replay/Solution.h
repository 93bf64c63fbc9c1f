// A way through a level as timed swipes, and the test of whether a person could play it.
#pragma once

#include <optional>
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
  static constexpr int SLACK = 8;         // How many frames early or late a person's swipe may come.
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

// What the check of a kept solution found on one shape of screen.
struct SolutionCheck {
  // The least time for which a line that the solution swipes is on screen before the last frame at which that swipe
  // still wins: at least this many frames, so that a person sees it coming.
  static constexpr int LEAST_LEAD = 90;

  std::vector<std::string> faults;  // One line each; none if the solution passes.
  bool isSteady = true;             // Each swipe alone still wins when it comes up to SLACK frames early or late.
  std::optional<int> leastLead;     // In frames, where the camera follows Brumo and the lead was measured.
};

// Checks a kept solution on the shape of `options`: it wins with every popsicle, every swipe alone still does so
// when mistimed by up to SLACK frames, each with another seed; where the camera follows Brumo, each line that it
// swipes comes into view LEAST_LEAD frames before the last frame at which its swipe wins (its swipe and all that
// follow moved later together); and where the camera rests on the narrow screen, every teleport lies whole on it.
// Measuring each lead takes a dozen plays a swipe; without it the lead is only checked, with one.
SolutionCheck checkSolution(const Solution& solution, ReplayOptions options, bool measuresLeads);

}  // namespace vormelind
