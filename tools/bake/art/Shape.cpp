/*
 * Describes regions as a bounding rectangle plus a yes-or-no test on a point, and combines them
 * into new regions. Each operator wraps the tests of its operands in a new one, so a drawing
 * becomes a tree of tests that runs only when holds() is asked. As holds() looks at the bounds
 * first, they must cover every point the test may accept, or the region is cut off there.
 */
#include "bake/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vormelind::art {
namespace {

// Finite, since a quarter turn multiplies bounds by 0, and infinity times 0 is not a number.
constexpr double FAR = 1e5;
// Decides ties, so that a line of whole width along the pixel grid is exactly that wide.
constexpr double NUDGE = 1e-4;

// Exact at the quarter turns, where a rounding error would move a row of pixels.
double tidied(double value) { return std::abs(value - std::round(value)) < 1e-12 ? std::round(value) : value; }

// One straight piece of a stroke.
Shape segment(Point from, Point to, double firstRadius, double lastRadius) {
  const Point way{to.x - from.x, to.y - from.y};
  // The floor keeps a piece whose ends coincide from dividing by zero; it becomes a dot.
  const double squaredLength = std::max(way.x * way.x + way.y * way.y, NUDGE);
  return {Bounds::around({from, to}).grown(std::max(firstRadius, lastRadius)), [=](Point p) {
            // A line of width 1 along y = 5 lies 0.5 from the pixel centres at 4.5 and 5.5. The
            // shift makes that 0.5001 and 0.4999, so one row is held, not two.
            const Point off{p.x - from.x - NUDGE, p.y - from.y - NUDGE};
            const double along = std::clamp((off.x * way.x + off.y * way.y) / squaredLength, 0.0, 1.0);
            const Point gap{off.x - along * way.x, off.y - along * way.y};
            return std::sqrt(gap.x * gap.x + gap.y * gap.y) <= std::lerp(firstRadius, lastRadius, along);
          }};
}

double catmullRom(double a, double b, double c, double d, double t) {
  return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

}  // namespace

Bounds Bounds::everywhere() { return {-FAR, -FAR, FAR, FAR}; }

Bounds Bounds::around(const std::vector<Point>& points) {
  Bounds bounds;
  for (const Point p : points) bounds = bounds.joinedWith({p.x, p.y, p.x, p.y});
  return bounds;
}

// Empty must stay empty: the default 0 to -1 grown by 1 would run from -1 to 0 and hold points.
Bounds Bounds::grown(double by) const { return empty() ? *this : Bounds{left - by, top - by, right + by, bottom + by}; }

Bounds Bounds::joinedWith(const Bounds& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Bounds Bounds::cutTo(const Bounds& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Transform Transform::pose(double scaleX, double scaleY, double degrees) {
  const double sine = tidied(std::sin(degrees * std::numbers::pi / 180));
  const double cosine = tidied(std::cos(degrees * std::numbers::pi / 180));
  return {{cosine * scaleX, sine * scaleX}, {-sine * scaleY, cosine * scaleY}, {}};
}

Bounds Transform::operator()(const Bounds& bounds) const {
  if (bounds.empty()) return bounds;
  const Transform& map = *this;
  return Bounds::around({map(Point{bounds.left, bounds.top}), map(Point{bounds.right, bounds.top}),
                         map(Point{bounds.left, bounds.bottom}), map(Point{bounds.right, bounds.bottom})});
}

Transform Transform::operator*(const Transform& first) const {
  // The axes are directions, so they skip this transform's origin; only the origin of `first` is a
  // place that moves with it.
  const Transform linear{across, down, {}};
  return {linear(first.across), linear(first.down), (*this)(first.origin)};
}

Transform Transform::inverse() const {
  const double area = across.x * down.y - across.y * down.x;
  const Transform linear{{down.y / area, -across.y / area}, {-down.x / area, across.x / area}, {}};
  return linear * shift(-origin.x, -origin.y);
}

double Transform::magnification() const { return std::sqrt(std::abs(across.x * down.y - across.y * down.x)); }

// Copies share one unchanging test. A default Shape has no test, and its empty bounds keep holds()
// from calling it, which is why the operators ask holds() and not the test itself.
Shape::Shape(const Bounds& bounds, std::function<bool(Point)> test)
    : bounds_(bounds), test_(std::make_shared<const std::function<bool(Point)>>(std::move(test))) {}

Shape Shape::oval(Point centre, Point radii, double power) {
  return {{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}, [=](Point p) {
            const double x = std::abs((p.x - centre.x) / radii.x);
            const double y = std::abs((p.y - centre.y) / radii.y);
            return power == 2 ? x * x + y * y <= 1 : std::pow(x, power) + std::pow(y, power) <= 1;
          }};
}

Shape Shape::box(Point topLeft, Point size, double corner) {
  const Bounds sides{topLeft.x, topLeft.y, topLeft.x + size.x - NUDGE, topLeft.y + size.y - NUDGE};
  return {sides, [=](Point p) {
            const double inX = std::min(p.x - sides.left, sides.right - p.x);
            const double inY = std::min(p.y - sides.top, sides.bottom - p.y);
            // With a corner of 2 the sum must exceed 2.5. In the first row the centres 0.5 and 1.5
            // from the side give about 1 and 2 and are cut, while 2.5 gives 3 and stays.
            return corner <= 0 || inX + inY > corner + 0.5;
          }};
}

Shape Shape::polygon(const std::vector<Point>& corners) {
  return {Bounds::around(corners), [corners](Point p) {
            bool inside = false;
            Point a = corners.back();
            for (const Point b : corners) {
              // Each edge crossed to the right of p flips the answer. An end level with p counts
              // as above it or not in the same way for both its edges, and a level edge never
              // reaches the division.
              if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
              a = b;
            }
            return inside;
          }};
}

Shape Shape::stroke(const std::vector<Point>& path, double firstWidth, double lastWidth) {
  // Goes by index, not by length: 5 points from width 4 to 2 get the radii 2, 1.75, 1.5, 1.25 and
  // 1.
  const auto radiusAt = [&](double index) { return std::lerp(firstWidth, lastWidth, index / (path.size() - 1)) / 2; };
  Shape trace;
  for (std::size_t i = 1; i < path.size(); ++i) {
    trace = trace | segment(path[i - 1], path[i], radiusAt(i - 1), radiusAt(i));
  }
  return trace;
}

Shape Shape::operator|(const Shape& other) const {
  return {bounds_.joinedWith(other.bounds_), [*this, other](Point p) { return other.holds(p) || holds(p); }};
}

Shape Shape::operator&(const Shape& other) const {
  return {bounds_.cutTo(other.bounds_), [*this, other](Point p) { return holds(p) && other.holds(p); }};
}

Shape Shape::operator-(const Shape& other) const {
  return {bounds_, [*this, other](Point p) { return holds(p) && !other.holds(p); }};
}

Shape Shape::transformed(const Transform& transform) const {
  return {transform(bounds_), [*this, back = transform.inverse()](Point p) { return holds(back(p)); }};
}

Shape Shape::grown(double distance) const {
  const bool outwards = distance > 0;
  const int reach = std::ceil(std::abs(distance));
  const double step = reach > 0 ? std::abs(distance) / reach : 0;
  std::vector<Point> offsets{{0, 0}};
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // A distance of 1.5 gives a reach of 2 and steps of 0.75. The limit is then 6, which lets in
      // 2,1 with 5 but not 2,2 with 8, so the brush is roundish. At distance 0 only the first
      // offset remains and the shape keeps its form.
      if (x * x + y * y < reach * (reach + 1)) offsets.push_back({x * step, y * step});
    }
  }
  return {bounds_.grown(std::max(distance, 0.0)), [*this, offsets, outwards](Point p) {
            const auto held = [&](Point by) { return holds({p.x + by.x, p.y + by.y}); };
            return outwards ? std::ranges::any_of(offsets, held) : std::ranges::all_of(offsets, held);
          }};
}

std::vector<Point> smoothPath(const std::vector<Point>& knots, bool closed) {
  constexpr int STEPS = 8;
  const int count = knots.size();
  // A closed path wraps round, with `count` added because i can be -1. An open one repeats its end
  // knots.
  const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Point> path;
  // Four knots give 25 points when open and 33 when closed, the last of which repeats the first.
  for (int step = 0; step <= (closed ? count : count - 1) * STEPS; ++step) {
    const int i = step / STEPS;
    const double t = static_cast<double>(step % STEPS) / STEPS;
    path.push_back({catmullRom(knot(i - 1).x, knot(i).x, knot(i + 1).x, knot(i + 2).x, t),
                    catmullRom(knot(i - 1).y, knot(i).y, knot(i + 1).y, knot(i + 2).y, t)});
  }
  return path;
}

}  // namespace vormelind::art
