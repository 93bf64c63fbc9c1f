#include "replay/Solution.h"

#include <algorithm>
#include <sstream>

#include "levels/Level.h"
#include "utils/Random.h"

namespace vormelind {

Solution Solution::fromScript(std::span<const SourceLine> script) {
  Solution solution;
  for (const SourceLine& line : script) {
    const std::vector<std::string> words = line.words();
    if (words.size() == 2 && words[0] == "wait") {
      solution.endFrame += line.integer(words[1]);
    } else if (words.size() == 5 && words[0] == "slide") {
      const Cell cell{line.integer(words[1]), line.integer(words[2])};
      solution.moves.push_back({solution.endFrame, cell, readDirection(line, words[3]), line.integer(words[4])});
      solution.endFrame = solution.moves.back().endFrame();
    } else if (!words.empty()) {
      line.fail("a solution is made of wait and slide lines");
    }
  }
  return solution;
}

std::string Solution::script() const {
  std::ostringstream text;
  int frame = 0;
  for (const Move& move : moves) {
    text << "wait " << move.frame - frame << "\nslide " << move.cell.column << ' ' << move.cell.row << ' '
         << nameOf(move.direction) << ' ' << move.cells << '\n';
    frame = move.endFrame();
  }
  text << "wait " << endFrame - frame << '\n';
  return text.str();
}

bool Solution::leavesPauses() const {
  const auto isHurried = [](const Move& move, const Move& next) { return next.frame - move.endFrame() < LEAST_PAUSE; };
  return std::ranges::adjacent_find(moves, isHurried) == moves.end();
}

std::vector<Solution> Solution::mistimings(int mixes) const {
  std::vector<Solution> all;
  for (const int error : {-SLACK, SLACK}) {
    for (Move& move : all.emplace_back(*this).moves) move.frame += error;
    for (std::size_t index = 0; index < moves.size(); ++index) all.emplace_back(*this).moves[index].frame += error;
  }
  // Half of the mixtures keep to the extremes, where most faults are.
  RandomSource dice;
  for (int mix = 0; mix < mixes; ++mix) {
    for (Move& move : all.emplace_back(*this).moves) {
      move.frame += (mix % 2 == 0 ? 2 * SLACK * dice.Below(2) : dice.Below(2 * SLACK + 1)) - SLACK;
    }
  }
  return all;
}

std::string findFault(const Solution& solution, const ReplayOptions& options) {
  Replay replay(options);
  const Level& level = replay.level();
  for (const Move& move : solution.moves) {
    replay.wait(move.frame - replay.frame());
    const std::optional<Swipe> swipe = Swipe::from(move.cell, move.direction, move.cells, level.camera);
    if (!swipe) return "the swipe of frame " + std::to_string(move.frame) + " begins off screen";
    replay.slide(move.cell, move.direction, move.cells);
  }
  while (replay.frame() < solution.endFrame && !level.LEVEL_WON_FLAG && !level.GAME_OVER_FLAG) replay.wait(1);

  if (level.GAME_OVER_FLAG) return "Brumo dies";
  if (!level.LEVEL_WON_FLAG) return "Brumo does not reach the exit";
  if (Utils.PlayerPopsiclesDisplay != Utils.PlayerPopsiclesToGet) return "a popsicle is left";
  if (Utils.PlayerSteps > Solution::MOST_STEPS) return "it takes " + std::to_string(Utils.PlayerSteps) + " steps";
  return {};
}

std::string findFaultForAPerson(const Solution& solution, ReplayOptions options, int mixes) {
  if (!solution.leavesPauses()) return "two swipes are too close";
  std::vector<Solution> plays = solution.mistimings(mixes);
  plays.insert(plays.begin(), solution);
  for (const Solution& play : plays) {
    for (const Size size : {ReplayOptions::NARROW, ReplayOptions::WIDE}) {
      options.size = size;
      ++options.seed;
      const std::string fault = findFault(play, options);
      if (fault.empty()) continue;
      return fault + ", at a width of " + std::to_string(size.width) + " with the seed " +
             std::to_string(options.seed) + ", when it is played so:\n" + play.script();
    }
  }
  return {};
}

}  // namespace vormelind
