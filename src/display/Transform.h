// The affine maps that carry a point from a display object's own coordinates to its parent's.
#pragma once

#include "utils/Geometry.h"

namespace vormelind {

struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  static constexpr Transform translation(Point offset) { return {.origin = offset}; }
  static constexpr Transform scaling(double x, double y) { return {{x, 0}, {0, y}}; }

  constexpr Point apply(Point point) const { return turn(point) + origin; }
  // The map that applies `inner` first and then this one.
  constexpr Transform operator*(const Transform& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
  }

  // Whether rectangles keep their sides on the axes. Mirroring does; rotation does not.
  constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  // False when everything is squashed onto a line.
  constexpr bool isInvertible() const { return determinant() != 0; }
  constexpr Transform inverse() const {
    const double scale = 1 / determinant();
    Transform result{Point{yAxis.y, -xAxis.y} * scale, Point{-yAxis.x, xAxis.x} * scale};
    result.origin = result.turn(origin) * -1;
    return result;
  }

  // The smallest upright rectangle round what `rect` becomes.
  constexpr Rect bounds(const Rect& rect) const {
    const Point corner = apply({rect.x, rect.y});
    const Point across = xAxis * rect.width;
    const Point down = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), magnitude(across.x) + magnitude(down.x),
            magnitude(across.y) + magnitude(down.y)};
  }

  bool operator==(const Transform&) const = default;

 private:
  static constexpr double magnitude(double value) { return value < 0 ? -value : value; }
  constexpr Point turn(Point point) const { return xAxis * point.x + yAxis * point.y; }
  constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace vormelind
