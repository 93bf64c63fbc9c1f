/*
 * Stores the tiles and finds sliding lines by walking cell by cell until a teleport or the grid's
 * edge.
 */
#include "levels/LevelData.h"

namespace vormelind {

// The cell counts are declared before tiles_ and so are set first, as its size depends on them.
LevelData::LevelData(Size size)
    : LEVEL_WIDTH(size.width),
      LEVEL_HEIGHT(size.height),
      T_WIDTH(roundHalfUp(size.width / TILE_WIDTH)),
      T_HEIGHT(roundHalfUp(size.height / TILE_HEIGHT)),
      tiles_(T_WIDTH * T_HEIGHT, Tile::Free) {}

void LevelData::setTileValueAt(Cell cell, Tile tile) {
  if (contains(cell)) tiles_[indexOf(cell)] = tile;
}

void LevelData::setTileValueToArea(const Rect& area, Tile tile) {
  forEachCellOf(area, [&](Cell cell) { setTileValueAt(cell, tile); });
}

template <typename Test>
std::optional<Cell> LevelData::find(Cell cell, Direction direction, Test isWanted) const {
  // A start outside the grid finds nothing.
  for (; contains(cell); cell = cell.neighbour(direction)) {
    if (isWanted(getTileValueAt(cell))) return cell;
  }
  return std::nullopt;
}

std::optional<Cell> LevelData::findLineEnd(Cell cell, Direction direction) const {
  return find(cell, direction, [&](Tile tile) { return opensTowards(tile, opposite(direction)); });
}

std::optional<Rect> LevelData::retrieveMovementArea(Point point, const Axis& axis) const {
  const Cell under = cellAt(point);
  // A point beyond the grid is moved to the nearest edge cell, since the searches below would fail
  // at once from outside.
  const Cell finger{std::clamp(under.column, 0, T_WIDTH - 1), std::clamp(under.row, 0, T_HEIGHT - 1)};

  // Looks back for the line's start, and the finger's own cell may be it.
  std::optional<Cell> start = findLineEnd(finger, opposite(axis.forward));
  if (!start) start = find(finger, axis.forward, [&](Tile tile) { return tile == axis.startTile; });
  if (!start) return std::nullopt;
  // The search for the end must begin past the start, because a shared teleport also closes a line
  // and would be found as its own end.
  const Cell first = start->neighbour(axis.forward);
  const std::optional<Cell> end = findLineEnd(first, axis.forward);
  if (!end) return std::nullopt;

  const Point corner = cornerOf(first);
  // With teleports in columns 2 and 7, the area starts at column 3 and is four cells long, leaving
  // out both teleports.
  const Point size = axis.point(axis.along(cornerOf(*end) - corner), axis.cellThickness());
  return Rect{corner.x, corner.y, size.x, size.y};
}

}  // namespace vormelind
