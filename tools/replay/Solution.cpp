/*
 * Turns scripts into timed swipes and back, and judges them by playing the real game. findFault is
 * the base: it plays one timing on one screen with one seed and says in words what went wrong, an
 * empty string being success. The wider checks repeat it over shifted timings, raising the seed
 * before each play. Those of what can be seen run a Replay of their own and look at the camera or
 * the display tree. Only one Replay may live at a time, so each is local to a function that ends
 * before the next begins.
 */
#include "replay/Solution.h"

#include <algorithm>
#include <sstream>

#include "display/Image.h"
#include "levels/CameraSetting.h"
#include "levels/Level.h"
#include "utils/Random.h"

namespace vormelind {

// endFrame serves as the clock while reading. "wait 30", "slide 2 3 left 2", "wait 20" puts a move
// at frame 30; it takes 2 + 4 * 2 = 10 frames, so the clock goes to 40 and ends at 60.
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

// The inverse of fromScript. A move keeps its absolute frame, so each wait is the gap since the
// last swipe ended. The closing wait carries endFrame, which would be lost without it.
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

// A pause runs from the end of one swipe to the start of the next: a swipe of 2 cells at frame 30
// ends at 40, so the next may come at 52. Fewer than two swipes have no pause to break.
bool Solution::leavesPauses() const {
  const auto isHurried = [](const Move& move, const Move& next) { return next.frame - move.endFrame() < LEAST_PAUSE; };
  return std::ranges::adjacent_find(moves, isHurried) == moves.end();
}

// For n swipes this gives 2 + 2n + mixes plays, each a full copy with endFrame unchanged: 5 swipes
// and 16 mixes make 28.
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
      // With a SLACK of 8, an even mix adds 0 or 16 and takes off 8, so it gives -8 or 8; an odd
      // one gives a whole number from -8 to 8.
      move.frame += (mix % 2 == 0 ? 2 * SLACK * dice.Below(2) : dice.Below(2 * SLACK + 1)) - SLACK;
    }
  }
  return all;
}

// Frames are absolute, so each wait covers just the gap to the next swipe's frame. After the last
// swipe the play goes on until a win, a death or endFrame, whichever comes first.
std::string findFault(const Solution& solution, const ReplayOptions& options) {
  Replay replay(options);
  const Level& level = replay.level();
  for (const Move& move : solution.moves) {
    replay.wait(move.frame - replay.frame());
    // Replay::slide would throw for such a cell; asking first turns it into a fault that callers
    // can report like the others.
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
  // The unshifted play goes first, so a solution that fails by itself is reported as such and not
  // as a mistimed one.
  plays.insert(plays.begin(), solution);
  for (const Solution& play : plays) {
    for (const Size size : {ReplayOptions::NARROW, ReplayOptions::WIDE}) {
      options.size = size;
      // options is a copy, so the seed counts on through all plays and sizes. 5 swipes and 16
      // mixes make 29 plays, thus up to 58 games.
      ++options.seed;
      const std::string fault = findFault(play, options);
      if (fault.empty()) continue;
      return fault + ", at a width of " + std::to_string(size.width) + " with the seed " +
             std::to_string(options.seed) + ", when it is played so:\n" + play.script();
    }
  }
  return {};
}

namespace {

// A mistimed swipe may make the win come a little later than the kept solution says.
constexpr int PATIENCE = FRAMES_PER_SECOND;
constexpr int SEEDS_OF_THE_PLAIN_PLAY = 3;
constexpr int LONGEST_LEAD_MEASURED = 600;
// The pause and help buttons, at the top right of the screen.
constexpr double BUTTONS_WIDTH = 48;
constexpr double BUTTONS_HEIGHT = 24;

std::string patientFault(Solution play, const ReplayOptions& options) {
  // Only moves the deadline: findFault stops at the win, so a play that wins in time takes no
  // longer.
  play.endFrame += PATIENCE;
  return findFault(play, options);
}

// The solution with swipe `index` and all that follow moved by `frames`.
Solution delayedFrom(Solution solution, std::size_t index, int frames) {
  for (std::size_t later = index; later < solution.moves.size(); ++later) solution.moves[later].frame += frames;
  solution.endFrame += frames;
  return solution;
}

// The cells between the teleports of the line that the move slides.
std::vector<Cell> lineOf(const Move& move, const LevelData& grid) {
  const Axis& axis = axisOf(move.direction);
  Cell first = move.cell;
  // The move may name any cell of its line, so this first backs up to the line's start. With
  // teleports in columns 0 and 6 and a swipe on column 3, it stops at 1, and the loop below
  // collects 1 to 5.
  while (grid.contains(first.neighbour(opposite(axis.forward))) &&
         !axis.hasTeleport(grid.getTileValueAt(first.neighbour(opposite(axis.forward))))) {
    first = first.neighbour(opposite(axis.forward));
  }
  std::vector<Cell> cells;
  for (Cell cell = first; grid.contains(cell) && !axis.hasTeleport(grid.getTileValueAt(cell));
       cell = cell.neighbour(axis.forward)) {
    cells.push_back(cell);
  }
  return cells;
}

// Whether a swipe could begin on some cell of it.
bool isOnScreen(const std::vector<Cell>& line, const Level& level) {
  // Swipe::from tests only where the finger starts, so the direction and length given here make no
  // difference.
  return std::ranges::any_of(line, [&](Cell cell) { return Swipe::from(cell, DOWN, 1, level.camera).has_value(); });
}

// For each swipe, the first frame since which its line has been on screen without a break, up to the swipe; or -1.
std::vector<int> comingIntoView(const Solution& solution, const ReplayOptions& options) {
  Replay replay(options);
  const Level& level = replay.level();
  std::vector<std::vector<Cell>> lines;
  for (const Move& move : solution.moves) lines.push_back(lineOf(move, level.levelData));
  std::vector<int> since(solution.moves.size(), -1);
  std::vector<int> found(solution.moves.size(), -1);
  // A break starts the count anew: a line seen from frame 10, hidden at 41 and back at 60 counts
  // from 60 for a swipe at 100.
  const auto look = [&] {
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const bool isSeen = isOnScreen(lines[index], level);
      if (!isSeen) since[index] = -1;
      if (isSeen && since[index] < 0) since[index] = replay.frame();
    }
  };
  for (std::size_t index = 0; index < solution.moves.size(); ++index) {
    const Move& move = solution.moves[index];
    for (look(); replay.frame() < move.frame && !level.LEVEL_WON_FLAG && !level.GAME_OVER_FLAG; look()) replay.wait(1);
    found[index] = since[index];
    // A swipe that cannot begin is left out, since slide would throw and the later swipes would
    // get no answer.
    if (Swipe::from(move.cell, move.direction, move.cells, level.camera)) {
      replay.slide(move.cell, move.direction, move.cells);
    }
  }
  return found;
}

// The latest delay of the swipe, and all that follow, that still wins, in a run of delays that win from 0, found by
// doubling and then halving.
int latestDelay(const Solution& solution, std::size_t index, ReplayOptions& options) {
  const auto wins = [&](int frames) {
    ++options.seed;
    return patientFault(delayedFrom(solution, index, frames), options).empty();
  };
  int winning = 0;
  int losing = 1;
  // If 11 is the latest delay that wins, 1, 2, 4 and 8 win and 16 loses; then 12 loses, 10 and 11
  // win, and the answer is 11. A delay of 0 is taken as winning without a play.
  while (losing <= LONGEST_LEAD_MEASURED && wins(losing)) {
    winning = losing;
    losing *= 2;
  }
  // No losing delay was found within the limit, so the answer is a lower bound; by doubling from
  // 1, it is 512.
  if (losing > LONGEST_LEAD_MEASURED) return winning;
  while (losing - winning > 1) {
    const int middle = (winning + losing) / 2;
    (wins(middle) ? winning : losing) = middle;
  }
  return winning;
}

void checkLeads(const Solution& solution, ReplayOptions& options, bool measures, SolutionCheck& check) {
  const std::vector<int> seen = comingIntoView(solution, options);
  for (std::size_t index = 0; index < solution.moves.size(); ++index) {
    const Move& move = solution.moves[index];
    const std::string swipe = "the swipe of frame " + std::to_string(move.frame);
    if (seen[index] < 0) {
      check.faults.push_back(swipe + " is of a line that is not on screen");
      continue;
    }
    // It is enough to know that the swipe still wins when it comes a lead after its line came into view.
    const int wanted = seen[index] + SolutionCheck::LEAST_LEAD - move.frame;
    if (measures) {
      const int lead = move.frame + latestDelay(solution, index, options) - seen[index];
      check.leastLead = std::min(check.leastLead.value_or(lead), lead);
      if (lead >= SolutionCheck::LEAST_LEAD) continue;
    } else if (wanted <= 0) {
      continue;
    } else {
      ++options.seed;
      if (patientFault(delayedFrom(solution, index, wanted), options).empty()) continue;
    }
    check.faults.push_back(swipe + " is of a line that comes into view at frame " + std::to_string(seen[index]) +
                           ", fewer than " + std::to_string(SolutionCheck::LEAST_LEAD) +
                           " frames before the last frame at which it wins");
  }
}

// Where the light of a teleport's picture is white: its arrow. Empty if it has none.
Rect arrowIn(const Texture& texture) {
  Rect arrow;
  for (int row = 0; row < texture.height; ++row) {
    for (int column = 0; column < texture.width; ++column) {
      const Pixel& pixel = texture.at(column, row);
      if (pixel.alpha < 255 || pixel.red < 255 || pixel.green < 255 || pixel.blue < 255) continue;
      const Rect dot{static_cast<double>(column), static_cast<double>(row), 1, 1};
      arrow = arrow.isEmpty() ? dot : arrow.joinedWith(dot);
    }
  }
  return arrow;
}

void addShownImages(const DisplayObject& root, std::vector<const Image*>& images) {
  if (!root.visible) return;
  if (const auto* const image = dynamic_cast<const Image*>(&root)) images.push_back(image);
  if (const auto* const container = dynamic_cast<const Container*>(&root)) {
    for (const DisplayObject* child : container->children()) addShownImages(*child, images);
  }
}

// As the level rests after its start, each teleport's arrow lies whole on the screen, clear of the buttons.
void checkTeleports(const ReplayOptions& options, SolutionCheck& check) {
  constexpr std::string_view PICTURE = "teleportBlock";
  constexpr std::string_view NAME = "z_teleport_";
  Replay replay(options);
  replay.wait(Level::INTRO_FRAMES);
  const Level& level = replay.level();
  const Rect screen{0, 0, level.camera.WIDTH, level.camera.HEIGHT};
  const Rect buttons{level.camera.WIDTH - BUTTONS_WIDTH, 0, BUTTONS_WIDTH, BUTTONS_HEIGHT};
  std::vector<const Image*> images;
  addShownImages(*Utils.rootStage, images);
  for (const Image* image : images) {
    if (!image->name.starts_with(NAME) || !image->texture().name.starts_with(PICTURE)) continue;
    // Goes from the texture's pixels to the stage and then, by GFX_INV_SCALE, to the units in
    // which the screen and the buttons are measured.
    const Rect arrow = Transform::scaling(Utils.GFX_INV_SCALE, Utils.GFX_INV_SCALE)
                           .bounds(image->stageTransform().bounds(arrowIn(image->texture())));
    if (arrow.isEmpty() || (screen.intersection(arrow) == arrow && !buttons.intersects(arrow))) continue;
    const Cell place = cellAt(level.camera.position() + Point{arrow.x + arrow.width / 2, arrow.y + arrow.height / 2});
    check.faults.push_back("the arrow of the teleport at " + std::to_string(place.column) + ',' +
                           std::to_string(place.row) + " is not whole on the screen");
  }
}

}  // namespace

SolutionCheck checkSolution(const Solution& solution, ReplayOptions options, bool measuresLeads) {
  SolutionCheck check;
  const auto note = [&](const std::string& fault, const std::string& play) {
    check.faults.push_back(fault + ", with the seed " + std::to_string(options.seed) + ", when " + play);
  };
  for (int seed = 0; seed < SEEDS_OF_THE_PLAIN_PLAY; ++seed) {
    ++options.seed;
    const std::string fault = findFault(solution, options);
    if (!fault.empty()) note(fault, "it is played as it is kept");
  }
  if (!solution.leavesPauses()) check.faults.push_back("two swipes are too close");

  for (std::size_t index = 0; index < solution.moves.size(); ++index) {
    // Each swipe is shifted alone, by 16 different errors; 0 was covered by the plain plays.
    for (int error = -Solution::SLACK; error <= Solution::SLACK; ++error) {
      if (error == 0) continue;
      Solution play = solution;
      play.moves[index].frame += error;
      ++options.seed;
      const std::string fault = patientFault(play, options);
      if (fault.empty()) continue;
      check.isSteady = false;
      note(fault, "the swipe of frame " + std::to_string(solution.moves[index].frame) + " comes " +
                      std::to_string(std::abs(error)) + " frames " + (error < 0 ? "early" : "late"));
    }
  }

  // Needs a game to have been played in this call, which the plain plays ensure even for a
  // solution without swipes.
  const bool isWide = Utils.IS_16_9;  // As the game that was just played took the screen.
  const CameraSetting camera = cameraSettingOf(options.level, isWide);
  if (camera == CameraSetting::FollowsHero) checkLeads(solution, options, measuresLeads, check);
  if (camera != CameraSetting::FollowsHero && !isWide) checkTeleports(options, check);
  return check;
}

}  // namespace vormelind
