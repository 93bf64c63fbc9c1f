/*
 * Drives one level without a screen, a frame at a time, and lists the swipes that are open at the
 * current frame. Time passes only in step(), which waiting, settling and the swipes themselves all
 * come down to. Whatever play changes is in the arena, in Utils, Scheduler and Random, or in
 * frame_, so saving and restoring these together moves the whole game back or forth. The lines are
 * found once, at construction, and stay outside the saved moments.
 */
#include "solve/Sandbox.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "levels/blocks/CrateBlock1.h"

namespace vormelind {
namespace {

class UnseenLevel : public Level {
 public:
  using Level::Level;

 protected:
  void updateScreenPositions() override { movementsManager.updateScreenPositions(camera); }
};

// A thumb needs some room from the screen's edge, and the buttons take what begins on them.
bool isEasyToReach(Point point, const ScreenCamera& camera) {
  constexpr double MARGIN = 6;
  const Rect screen{MARGIN, MARGIN, camera.WIDTH - 2 * MARGIN, camera.HEIGHT - 2 * MARGIN};
  // The margin widens the buttons' corner to the left and downwards: the last 54 units of the
  // width and the top 30 of the height are barred.
  const Rect buttons{camera.WIDTH - 48 - MARGIN, 0, 48 + MARGIN, 24 + MARGIN};
  return screen.contains(point) && !buttons.contains(point);
}

}  // namespace

Sandbox::Sandbox(const ReplayOptions& options) : services_({.size = options.size}) {
  Utils.CurrentLevel = options.level;
  Utils.CurrentChapter = chapterOf(options.level);
  Utils.SoundOn = Utils.MusicOn = false;
  {
    // Opened for the level alone, so that what it allocates belongs to the heap that save()
    // copies.
    const arena::Scope scope;
    level_ = std::make_unique<UnseenLevel>(*options.layout);
  }
  save(start_);

  const LevelData& grid = level_->levelData;
  for (Cell cell; cell.row < grid.T_HEIGHT; ++cell.row) {
    for (cell.column = 0; cell.column < grid.T_WIDTH; ++cell.column) {
      for (const Axis& axis : {ROW, COLUMN}) {
        // The marking tile is not part of the line, which begins one cell further on. One tile may
        // start both a row and a column.
        if (axis.startsLine(grid.getTileValueAt(cell))) lines_.push_back({cell.neighbour(axis.forward), axis});
      }
    }
  }
}

void Sandbox::save(Moment& moment) const {
  arena::save(moment.heap);
  moment.utils = Utils;
  moment.scheduler = Scheduler;
  moment.random = Random;
  moment.frame = frame_;
}

void Sandbox::restore(const Moment& moment) {
  // The level_ pointer is not part of a moment: the image puts the heap back beneath it.
  arena::restore(moment.heap);
  Utils = moment.utils;
  Scheduler = moment.scheduler;
  Random = moment.random;
  frame_ = moment.frame;
}

void Sandbox::waitUntil(int frame) {
  while (frame_ < frame && !isOver()) step();
}

void Sandbox::play(const Move& move) {
  // A move whose frame has already passed is swiped at once, since waiting never goes back.
  waitUntil(move.frame);
  const std::optional<Swipe> swipe = Swipe::from(move.cell, move.direction, move.cells, level_->camera);
  if (!swipe) return;
  const arena::Scope scope;
  const auto touch = [this](TouchPhase phase, Point point) { level_->onClick({phase, point * Utils.GFX_SCALE}); };
  // The swipe takes game time: each wait between touches plays one frame, or none once the play is
  // over.
  swipe->perform(touch, [this] { waitUntil(frame_ + 1); });
}

void Sandbox::settle() {
  while (!level_->movementsManager.movements.empty() && !isOver()) step();
}

std::vector<Move> Sandbox::possibleMoves() {
  std::vector<Move> moves;
  for (std::vector<Move>& line : possibleMovesByLine()) std::ranges::move(line, std::back_inserter(moves));
  return moves;
}

std::vector<std::vector<Move>> Sandbox::possibleMovesByLine() {
  std::vector<std::vector<Move>> moves;
  std::vector<std::pair<Rect, Direction>> areas;  // Big ice makes one area of several lines.
  for (const Line& line : lines_) {
    const Slide* const slide = [&] {
      const arena::Scope scope;
      return level_->movementsManager.isMovementAllowed(cornerOf(line.first) + HALF_TILE, line.axis, false);
    }();
    if (!slide) continue;
    // The direction belongs to the key, because a row and a column could cover the same area.
    const std::pair area{slide->area, line.axis.forward};
    if (std::ranges::count(areas, area) > 0) continue;
    areas.push_back(area);
    addMoves(line, *slide, moves.emplace_back());
    // Callers pick from a list at random, so none may be empty.
    if (moves.back().empty()) moves.pop_back();
  }
  return moves;
}

std::uint64_t Sandbox::fingerprint(int grain) const {
  Fingerprint print(grain);
  level_->addTo(print);
  return print.value();
}

bool Sandbox::hasLostAPopsicle() const {
  const auto inCrates = std::ranges::count_if(level_->blocksManager.blocks, [](const auto& block) {
    return block->kind == BlockKind::CrateBlock1 && !block->dead && static_cast<const CrateBlock1&>(*block).item;
  });
  // Bits still to be collected: with 0b111 to get and 0b001 shown, two are wanted, so a single one
  // left in crates or lying about means a loss.
  const int wanted = std::popcount(static_cast<unsigned>(Utils.PlayerPopsiclesToGet & ~Utils.PlayerPopsiclesDisplay));
  return inCrates + std::ssize(level_->itemsManager.items) < wanted;
}

bool Sandbox::hasAWalkerLeftTheGrid() const {
  const LevelData& grid = level_->levelData;
  const Rect inside{0, 0, static_cast<double>(grid.LEVEL_WIDTH), static_cast<double>(grid.LEVEL_HEIGHT)};
  const auto isOutside = [&](const auto& enemy) { return enemy && !enemy->getAABB().intersects(inside); };
  return isOutside(&level_->hero) || std::ranges::any_of(level_->enemiesManager.enemies, isOutside);
}

void Sandbox::step() {
  const arena::Scope scope;
  Scheduler.Advance();
  level_->update();
  ++frame_;
}

// A line that wraps is slid the shorter way round. One with big ice goes as far as its limit lets it.
void Sandbox::addMoves(const Line& line, const Slide& slide, std::vector<Move>& moves) const {
  const auto cellsIn = [&](double pixels) { return roundHalfUp(pixels / line.axis.cellLength); };
  const double start = line.axis.start(slide.area);
  const int length = cellsIn(line.axis.length(slide.area));
  // Without a limit, each other position comes up once: a length of 6 gives -2 to 3, a length of 7
  // gives -3 to 3, and 0 is skipped.
  const int least = slide.limit ? cellsIn(slide.limit->lowest - start) : -(length - 1) / 2;
  const int most = slide.limit ? cellsIn(slide.limit->highest - start) : length / 2;
  for (int shift = least; shift <= most; ++shift) {
    if (shift != 0) addMove(line, length, shift, moves);
  }
}

// The swipe begins as far back in its line as the screen allows, so that the finger has room to travel.
void Sandbox::addMove(const Line& line, int length, int shift, std::vector<Move>& moves) const {
  const Direction direction = shift > 0 ? line.axis.forward : opposite(line.axis.forward);
  for (int index = 0; index < length; ++index) {
    // Forward swipes look from the first cell on, backward ones from the last cell back. If no
    // cell is within reach, the shift yields no move.
    const Cell cell = line.first.neighbour(line.axis.forward, shift > 0 ? index : length - 1 - index);
    if (isEasyToReach(cornerOf(cell) + HALF_TILE - level_->camera.position(), level_->camera)) {
      return moves.push_back({frame_, cell, direction, std::abs(shift)});
    }
  }
}

}  // namespace vormelind
