// Rows and columns follow the same rules, so the rules are written once: along an axis and across it.
#pragma once

#include "levels/Tile.h"

namespace vormelind {

struct Axis {
  bool isHorizontal;
  Direction forward;
  double cellLength;
  // The teleports at the start of a line, at its end, and between two lines.
  Tile startTile;
  Tile endTile;
  Tile sharedTile;

  constexpr double along(Point point) const { return isHorizontal ? point.x : point.y; }
  constexpr double across(Point point) const { return isHorizontal ? point.y : point.x; }
  constexpr Point point(double lengthwise, double crosswise = 0) const {
    return isHorizontal ? Point{lengthwise, crosswise} : Point{crosswise, lengthwise};
  }
  constexpr double cellThickness() const { return across({TILE_WIDTH, TILE_HEIGHT}); }

  constexpr double start(const Rect& rect) const { return along({rect.x, rect.y}); }
  constexpr double end(const Rect& rect) const { return start(rect) + length(rect); }
  constexpr double length(const Rect& rect) const { return along({rect.width, rect.height}); }
  constexpr double thickness(const Rect& rect) const { return across({rect.width, rect.height}); }

  constexpr bool startsLine(Tile tile) const { return tile == startTile || tile == sharedTile; }
  constexpr bool endsLine(Tile tile) const { return tile == endTile || tile == sharedTile; }
  constexpr bool hasTeleport(Tile tile) const { return startsLine(tile) || tile == endTile; }
};

inline constexpr Axis ROW{true, RIGHT, TILE_WIDTH, Tile::LeftEnd, Tile::RightEnd, Tile::LeftRightEnd};
inline constexpr Axis COLUMN{false, DOWN, TILE_HEIGHT, Tile::TopEnd, Tile::BottomEnd, Tile::TopBottomEnd};

constexpr const Axis& axisOf(Direction direction) { return isHorizontal(direction) ? ROW : COLUMN; }
constexpr bool isTeleport(Tile tile) { return ROW.hasTeleport(tile) || COLUMN.hasTeleport(tile); }
// Whether the tile is a teleport with a line on that side of it.
constexpr bool opensTowards(Tile tile, Direction side) {
  const Axis& axis = axisOf(side);
  return side == axis.forward ? axis.startsLine(tile) : axis.endsLine(tile);
}

}  // namespace vormelind
