// Regions of the plane. A shape has no pixels until it is painted, so it stays crisp at any size and angle.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vormelind::art {

struct Point {
  double x = 0;
  double y = 0;
};

// An upright rectangle around a shape. It holds nothing if its sides are the wrong way round.
struct Bounds {
  double left = 0;
  double top = 0;
  double right = -1;
  double bottom = -1;

  static Bounds everywhere();
  static Bounds around(const std::vector<Point>& points);
  bool empty() const { return right < left || bottom < top; }
  bool holds(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  Bounds grown(double by) const;
  Bounds joinedWith(const Bounds& other) const;
  Bounds cutTo(const Bounds& other) const;
};

// A move, stretch, mirroring or turn of the plane, or several in a row.
struct Transform {
  Point across{1, 0};
  Point down{0, 1};
  Point origin;

  static Transform shift(double x, double y) { return {.origin = {x, y}}; }
  // Stretches and then turns clockwise, about 0,0.
  static Transform pose(double scaleX, double scaleY, double degrees);
  Point operator()(Point p) const {
    return {across.x * p.x + down.x * p.y + origin.x, across.y * p.x + down.y * p.y + origin.y};
  }
  Bounds operator()(const Bounds& bounds) const;
  // `first`, and then this.
  Transform operator*(const Transform& first) const;
  Transform inverse() const;
  // How much longer it makes things, on average.
  double magnification() const;
};

class Shape {
 public:
  // The shape that holds nothing.
  Shape() = default;
  // The points within `bounds` that pass `test`.
  Shape(const Bounds& bounds, std::function<bool(Point)> test);

  // A power of 2 gives an ellipse, more a rounded box, 1 a diamond.
  static Shape oval(Point centre, Point radii, double power);
  // `corner` is how many pixels are cut off each corner along a side.
  static Shape box(Point topLeft, Point size, double corner);
  static Shape polygon(const std::vector<Point>& corners);
  // A round pen's trace along `path`, its width going evenly from the one to the other.
  static Shape stroke(const std::vector<Point>& path, double firstWidth, double lastWidth);

  bool holds(Point p) const { return bounds_.holds(p) && (*test_)(p); }
  const Bounds& bounds() const { return bounds_; }

  Shape operator|(const Shape& other) const;
  Shape operator&(const Shape& other) const;
  Shape operator-(const Shape& other) const;
  Shape transformed(const Transform& transform) const;
  // Wider all round by `distance`, or narrower if that is negative.
  Shape grown(double distance) const;

 private:
  Bounds bounds_;
  std::shared_ptr<const std::function<bool(Point)>> test_;
};

// Many points along a smooth curve through all of `knots`.
std::vector<Point> smoothPath(const std::vector<Point>& knots, bool closed);

}  // namespace vormelind::art
