/*
 * Starts a replay with a drawn room as its level layout, then reads the running level back as
 * legend symbols, so that a test can compare a line of the grid with a string. The waiting methods
 * go through waitUntil, which plays frame by frame, while line and symbolAt only look at the
 * current state and play nothing.
 */
#include "support/Room.h"

#include "levels/layout/Legend.h"

namespace vormelind {
namespace {

ReplayOptions withRoom(ReplayOptions options, std::string_view drawing) {
  // A level of 0 counts as none named, so room tests get level 2 by default.
  if (options.level == 0) options.level = 2;
  options.layout = parseLayout("room", drawing);
  return options;
}

template <typename Test>
std::string_view symbolWhere(Test isIt) {
  return std::ranges::find_if(LEGEND, isIt)->symbol;
}

}  // namespace

Room::Room(std::string_view drawing, ReplayOptions options) : Replay(withRoom(std::move(options), drawing)) {}

Enemy& Room::enemy(int index) const {
  const auto& slot = level().enemiesManager.enemies.at(index);
  if (!slot) throw std::runtime_error("that enemy has died");
  return *slot;
}

int Room::heard(std::string_view sound) const { return static_cast<int>(std::ranges::count(speaker.effects, sound)); }

int Room::waitUntil(const std::function<bool()>& condition, int limit) {
  // The condition is tested before a frame is played, so one that already holds gives 0. A limit
  // of 2 tests it after 0, 1 and 2 frames.
  for (int frames = 0; frames <= limit; ++frames, wait(1)) {
    if (condition()) return frames;
  }
  throw std::runtime_error("it has not happened in " + std::to_string(limit) + " frames");
}

int Room::settle() {
  return waitUntil([this] { return level().movementsManager.movements.empty(); });
}

void Room::slideAndSettle(Cell cell, Direction direction, int cells) {
  slide(cell, direction, cells);
  settle();
}

std::string Room::line(Cell first, Direction direction) const {
  std::string drawn;
  for (Cell cell = first; level().levelData.contains(cell); cell = cell.neighbour(direction)) {
    drawn.append(drawn.empty() ? "" : " ").append(symbolAt(cell));
  }
  return drawn;
}

std::string_view Room::symbolAt(Cell cell) const {
  const Point middle = cornerOf(cell) + HALF_TILE;
  for (const auto& block : level().blocksManager.blocks) {
    if (!block->footprint().contains(middle)) continue;
    // A block that covers several cells gives its symbol at its own cell alone and + at the
    // others. Blocks are asked before items, and items before tiles.
    return block->cell() == cell ? symbolWhere([&](const MarkerKind& kind) { return kind.is(block->kind); }) : "+";
  }
  if (const Item* const item = level().itemsManager.getItemAt(middle)) {
    return symbolWhere([&](const MarkerKind& kind) { return kind.is(item->kind); });
  }
  if (!isTeleport(tileAt(cell))) return isCollision(tileAt(cell)) ? "#" : ".";
  return symbolWhere([&](const MarkerKind& kind) {
    return kind.family == MarkerKind::Family::Collision &&
           tileOf(static_cast<CollisionKind>(kind.type)) == tileAt(cell);
  });
}

}  // namespace vormelind
