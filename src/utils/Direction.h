// The four ways to face, and the cells of the grid that they lead to.
#pragma once

namespace vormelind {

// In clockwise order. Layouts and the facings of sprites use the same numbers.
enum Direction : int { DOWN = 1, LEFT, UP, RIGHT };

constexpr Direction rightOf(Direction direction) { return static_cast<Direction>(direction % 4 + 1); }
constexpr Direction opposite(Direction direction) { return rightOf(rightOf(direction)); }
constexpr Direction leftOf(Direction direction) { return rightOf(opposite(direction)); }
constexpr bool isHorizontal(Direction direction) { return direction == LEFT || direction == RIGHT; }

// -1, 0 or 1: what one step in `direction` adds to x, and to y.
constexpr int stepX(Direction direction) { return direction == RIGHT ? 1 : direction == LEFT ? -1 : 0; }
constexpr int stepY(Direction direction) { return direction == DOWN ? 1 : direction == UP ? -1 : 0; }

// A place in a level's grid, counted from its top left. It may lie outside the level.
struct Cell {
  int column = 0;
  int row = 0;

  constexpr Cell neighbour(Direction direction, int distance = 1) const {
    return {column + stepX(direction) * distance, row + stepY(direction) * distance};
  }
  bool operator==(const Cell&) const = default;
};

}  // namespace vormelind
