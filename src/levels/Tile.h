// What a cell of a level's grid can hold, and where cells lie in the level's pixels.
#pragma once

#include <cstdint>

#include "services/Utils.h"
#include "utils/Direction.h"
#include "utils/Geometry.h"

namespace vormelind {

enum class Tile : std::int8_t {
  Outside = -1,  // Beyond the grid: it stops nobody, and nobody turns towards it.
  Free,
  Solid,  // Scenery, a shut door, a living rock, and all of a line while it slides.
  TopEnd,
  RightEnd,
  BottomEnd,
  LeftEnd,
  Star,
  LeftRightEnd,  // A teleport between two lines of one row.
  TopBottomEnd,  // And of one column.
  Crate,
  Ice,
};

// Whether the tile stops a walker.
constexpr bool isCollision(Tile tile) { return tile > Tile::Free; }

inline constexpr double TILE_WIDTH = SharedSettings::TILE_WIDTH;
inline constexpr double TILE_HEIGHT = SharedSettings::TILE_HEIGHT;
inline constexpr Point HALF_TILE{TILE_WIDTH / 2, TILE_HEIGHT / 2};

// The cell under a point. Column and row 0 also take what lies less than a cell before them.
constexpr Cell cellAt(Point point) { return {wholePart(point.x / TILE_WIDTH), wholePart(point.y / TILE_HEIGHT)}; }
// The top left corner of a cell.
constexpr Point cornerOf(Cell cell) { return {cell.column * TILE_WIDTH, cell.row * TILE_HEIGHT}; }
// The box of one cell's size that has this top left corner.
constexpr Rect tileBoxAt(Point corner) { return {corner.x, corner.y, TILE_WIDTH, TILE_HEIGHT}; }

// Visits the cells of an area row by row, as if it were moved to the nearest corner of the grid.
template <typename Visit>
void forEachCellOf(const Rect& area, Visit visit) {
  const Cell first = cellAt(Point{area.x, area.y} + HALF_TILE);
  for (int row = 0; row < roundHalfUp(area.height / TILE_HEIGHT); ++row) {
    for (int column = 0; column < roundHalfUp(area.width / TILE_WIDTH); ++column) {
      visit(Cell{first.column + column, first.row + row});
    }
  }
}

}  // namespace vormelind
