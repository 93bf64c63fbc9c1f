// The end of a line. It watches the object that is going into its partner, at the line's other end, and shows a ghost
// of it coming out here. Once the ghost is wholly out it moves the object onto it, in the frame in which the object
// has also moved its own place in the line round to this end (DraggableObject::wrapAround).
#pragma once

#include <optional>

#include "levels/Axis.h"
#include "levels/DraggableObject.h"
#include "levels/collisions/Collision.h"

namespace vormelind {

// All six kinds, told apart by their tile. One that stands between two lines serves one of them at a time.
class TeleportCollision : public Collision {
 public:
  TeleportCollision(Level& level, Point cellCorner, Tile teleportTile);

  const Tile tile;
  const Axis& axis;
  bool IS_SELECTED = false;  // Its line is sliding, and it is lit.

  // Finds its partners, once every teleport is in the grid.
  void postInit();
  // If it has a line on either side, serves the one on the side of `area`.
  void turnTowards(const Rect& area);
  void deselectTeleport();

  // The copy of the object that it watches, visible while that is on its way through.
  const Image& ghost() const { return ghost_; }
  // Where the ghost stands: the teleport's own cell, unless something is on its way through.
  Point ghostPosition() const { return corner + axis.point(ghostOffset_); }

  void update() override;
  void updateScreenPosition(const ScreenCamera& camera) override;

 private:
  bool isShared() const { return tile == axis.sharedTile; }
  std::optional<Point> findCheckCell(Direction side) const;
  const std::optional<Point>& checkCell() const { return servesAhead_ ? checkAhead_ : checkBehind_; }
  void fetchDraggable();
  void setPosition(const DraggableObject& watched);
  // How far the ghost has come out; negative when the watched object has moved the other way.
  double emergence() const { return servesAhead_ ? ghostOffset_ : -ghostOffset_; }
  void placeGhost(const ScreenCamera& camera);
  void placePictures(const ScreenCamera& camera);

  bool servesAhead_;  // The line to its right, or below it.
  // On each side, the corner of the cell that touches its partner.
  std::optional<Point> checkAhead_;
  std::optional<Point> checkBehind_;
  Watch<DraggableObject> draggable_;
  double ghostOffset_ = 0;  // Along the axis, from its own cell.

  std::span<const Texture> framesAhead_;
  std::span<const Texture> framesBehind_;
  Image teleportImage_;
  Image shadowImage_;
  Image ghost_;
  Image ghostShadow_;
  // Under a mouth that opens downwards: the sill behind the world, and one in it that covers a shut mouth.
  std::optional<Image> teleportBottomImage_;
  std::optional<Image> darkImage_;
};

}  // namespace vormelind
