#include "solve/Timing.h"

#include <algorithm>
#include <sstream>

namespace vormelind {
namespace {

constexpr int WIDEST_MARGIN = 30;  // More than a second either way is of no further help.
constexpr int PATIENCE = 240;      // How much later than planned a retimed solution may reach the exit.

bool wins(Sandbox& sandbox, const Solution& solution) {
  sandbox.restart();
  for (const Move& move : solution.moves) sandbox.play(move);
  sandbox.waitUntil(solution.endFrame + PATIENCE);
  return sandbox.isPerfectWin() && Utils.PlayerSteps <= Solution::MOST_STEPS;
}

// The solution with the swipes from `first` up to `last` moved by `frames`.
Solution shifted(Solution solution, std::size_t first, std::size_t last, int frames) {
  for (std::size_t index = first; index <= last; ++index) solution.moves[index].frame += frames;
  return solution;
}

bool isInOrder(const Solution& solution) {
  const auto overlap = [](const Move& move, const Move& next) { return next.frame < move.endFrame(); };
  return solution.moves.front().frame >= Level::INTRO_FRAMES &&
         std::ranges::adjacent_find(solution.moves, overlap) == solution.moves.end();
}

// How many frames earlier (`way` is -1) or later (1) those swipes could come.
int margin(Sandbox& sandbox, const Solution& solution, std::size_t first, std::size_t last, int way) {
  int frames = 0;
  for (; frames < WIDEST_MARGIN; ++frames) {
    const Solution moved = shifted(solution, first, last, way * (frames + 1));
    if (!isInOrder(moved) || !wins(sandbox, moved)) break;
  }
  return frames;
}

void centre(Sandbox& sandbox, Solution& solution, std::size_t first, std::size_t last) {
  const int lean = margin(sandbox, solution, first, last, 1) - margin(sandbox, solution, first, last, -1);
  solution = shifted(solution, first, last, lean / 2);
}

}  // namespace

bool easeTiming(Sandbox& sandbox, Solution& solution, int mixes) {
  constexpr int ROUNDS = 3;
  const std::size_t count = solution.moves.size();
  for (int round = 0; round < ROUNDS; ++round) {
    // A swipe that is hemmed in by the next can only move together with all that follow.
    for (std::size_t index = 0; round == 0 && index < count; ++index) centre(sandbox, solution, index, count - 1);
    for (std::size_t index = count; index-- > 0;) centre(sandbox, solution, index, index);
  }
  if (!solution.leavesPauses() || (count > 0 && solution.moves[0].frame < FIRST_FRAME_FOR_A_PERSON)) return false;

  int latest = 0;
  std::vector<Solution> plays = solution.mistimings(mixes);
  plays.push_back(solution);
  for (const Solution& play : plays) {
    if (!wins(sandbox, play)) return false;
    latest = std::max(latest, sandbox.frame());
  }
  solution.endFrame = latest + CHEERING_FRAMES;
  return true;
}

std::vector<std::string> describeTiming(Sandbox& sandbox, const Solution& solution) {
  std::vector<std::string> lines;
  for (std::size_t index = 0; index < solution.moves.size(); ++index) {
    const Move& move = solution.moves[index];
    sandbox.restart();
    for (std::size_t before = 0; before < index; ++before) sandbox.play(solution.moves[before]);
    sandbox.waitUntil(move.frame);
    const Hero& hero = sandbox.hero();
    std::ostringstream line;
    line << "frame " << move.frame << ": " << move.cell.column << ',' << move.cell.row << ' ' << nameOf(move.direction)
         << ' ' << move.cells << ", with Brumo at " << hero.centreCell().column << ',' << hero.centreCell().row
         << " facing " << nameOf(hero.DIRECTION);
    if (wins(sandbox, solution)) {
      line << "; may come " << margin(sandbox, solution, index, index, -1) << " frames earlier or "
           << margin(sandbox, solution, index, index, 1) << " later";
    }
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace vormelind
