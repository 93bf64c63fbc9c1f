// A level's grid of tiles: what stops the walkers, and where the lines are that slide.
#pragma once

#include <optional>
#include <vector>

#include "levels/Axis.h"

namespace vormelind {

class LevelData {
 public:
  // A free grid for a level of that many pixels.
  explicit LevelData(Size size);

  const int LEVEL_WIDTH;  // In pixels.
  const int LEVEL_HEIGHT;
  const int T_WIDTH;  // In cells.
  const int T_HEIGHT;

  // Row by row.
  const std::vector<Tile>& tiles() const { return tiles_; }
  bool contains(Cell cell) const {
    return cell.column >= 0 && cell.column < T_WIDTH && cell.row >= 0 && cell.row < T_HEIGHT;
  }
  Tile getTileValueAt(Cell cell) const { return contains(cell) ? tiles_[indexOf(cell)] : Tile::Outside; }
  // Both leave alone what lies outside the grid.
  void setTileValueAt(Cell cell, Tile tile);
  void setTileValueToArea(const Rect& area, Tile tile);

  // The nearest teleport from `cell` on, itself included, that closes a line for something that moves in `direction`.
  std::optional<Cell> findLineEnd(Cell cell, Direction direction) const;
  // The cells between the two teleports of the line at `point`. A point before the first line stands for that line.
  std::optional<Rect> retrieveMovementArea(Point point, const Axis& axis) const;

 private:
  int indexOf(Cell cell) const { return cell.row * T_WIDTH + cell.column; }
  template <typename Test>
  std::optional<Cell> find(Cell cell, Direction direction, Test isWanted) const;

  std::vector<Tile> tiles_;
};

}  // namespace vormelind
