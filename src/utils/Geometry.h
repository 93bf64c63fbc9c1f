// Points, sizes, rectangles, and the game's two ways of making a number whole.
#pragma once

#include <algorithm>
#include <cmath>

namespace vormelind {

// The nearest whole number, halves upwards: 2.5 gives 3, -2.5 gives -2.
inline int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// The number without its fraction: 1.9 gives 1, -1.5 gives -1.
constexpr int wholePart(double value) { return static_cast<int>(value); }

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

// A size in whole pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// Holds its left and top edges, but not its right and bottom ones.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Point point) const {
    return x <= point.x && point.x < right() && y <= point.y && point.y < bottom();
  }
  // What the two have in common, which may be empty.
  constexpr Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }
  // Rectangles that merely share an edge do not intersect.
  constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
  // The smallest rectangle that holds both.
  constexpr Rect joinedWith(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace vormelind
