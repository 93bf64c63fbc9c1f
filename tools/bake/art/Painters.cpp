// The built-in commands that put paint on the canvas.
#include <algorithm>
#include <cmath>
#include <map>

#include "bake/art/Builtins.h"

namespace vormelind::art {
namespace {

constexpr Pixel INK = Pixel::of(0x15132E);

void fill(Call& call) {
  const Shape shape = call.take("shape").shape();
  // The colour is taken once, when the lambda is made, and not again for each pixel.
  call.canvas().fill(shape, [colour = call.take("colour").colour()](Point, double) { return colour; });
}

template <bool Outlined>
void solid(Call& call) {
  const Shape shape = call.take("shape").shape();
  const Ramp ramp = call.take("ramp").ramp();
  // The braces guarantee that depth is asked for before light.
  call.canvas().solid(shape, ramp, {call.number("depth", 2), call.number("light", 1), Outlined});
}

void dither(Call& call) {
  const Shape shape = call.take("shape").shape();
  const Pixel colour = call.take("colour").colour();
  const double share = call.number("share", 0.5);
  // The thresholds spread over 0 to 1, so the share is roughly the part of the pixels that get the
  // colour. With a share of 0 none do.
  call.canvas().fill(shape, [&](Point, double threshold) { return threshold < share ? colour : Pixel{}; });
}

// Paints bands of `colours` as `progress` goes from 0 to 1, dithered where they meet.
void bands(Call& call, const Shape& shape, const Value& colours, const std::function<double(Point)>& progress) {
  // The greatest shift that dithering can cause, in bands: the default 0.5 moves a pixel by at
  // most a quarter of a band either way.
  const double softness = call.number("dither", 0.5);
  const double count = colours.list().size();
  call.canvas().fill(shape, [&](Point p, double threshold) {
    // With three colours, a progress of 0.5 lies at 1.5, the middle of the second band.
    const double band = progress(p) * count + (threshold - 0.5) * softness;
    // Progress below 0 or above 1 keeps the first or last colour, so a shape may reach past the
    // ends of its gradient.
    return colours.item(std::max(std::min(band, count - 1), 0.0)).colour();
  });
}

void gradient(Call& call) {
  const Shape shape = call.take("shape").shape();
  const Value colours = call.take("colours");
  const Point from = call.point("x0", "y0");
  const Point to = call.point("x1", "y1");
  const Point way{to.x - from.x, to.y - from.y};
  // The formula below divides by the squared distance between the points.
  if (way.x == 0 && way.y == 0) throw Mistake("a gradient needs two different points");
  // Projects the point onto the way between the two ends, so the bands run at right angles to it.
  // From (0, 0) to (10, 0), the point (5, 7) has a progress of 0.5.
  bands(call, shape, colours,
        [&](Point p) { return ((p.x - from.x) * way.x + (p.y - from.y) * way.y) / (way.x * way.x + way.y * way.y); });
}

void glow(Call& call) {
  const Shape shape = call.take("shape").shape();
  const Value colours = call.take("colours");
  const Point centre = call.point("x", "y");
  const Point radii = call.point("rx", "ry");
  if (radii.x == 0 || radii.y == 0) throw Mistake("a radius cannot be 0");
  // Progress is 0 at the centre and 1 on the oval with these radii. With radii 4 and 2, a point 2
  // to the right and 1 down is at about 0.71.
  bands(call, shape, colours,
        [&](Point p) { return std::hypot((p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y); });
}

void pixels(Call& call) {
  // The legend goes first, since its letters may be x and y.
  const std::vector<Arguments::Given> entries = call.takeLabelled();
  const Grid grid(call);
  // Later entries replace earlier ones: first these two defaults, then the ramp's colours as '0',
  // '1' and so on, then the labelled arguments. A call can therefore give k or w another colour.
  std::map<char, Pixel> legend{{'k', INK}, {'w', Pixel::of(WHITE)}};
  if (const std::optional<Value> ramp = call.takeIfGiven("ramp")) {
    for (int i = 0; i < std::ssize(ramp->list()); ++i) legend[static_cast<char>('0' + i)] = ramp->item(i).colour();
  }
  for (const auto& [label, value] : entries) {
    if (label.size() != 1) throw Mistake("a legend's keys are single letters, unlike '" + std::string(label) + "'");
    legend[label.front()] = value.colour();
  }
  call.canvas().fill(grid.shape(), [&](Point p, double) {
    const auto found = legend.find(grid.letterAt(p));
    // Letters are looked up as their pixels are painted, so a missing entry shows up only then.
    if (found == legend.end()) throw Mistake(std::string("the legend has no '") + grid.letterAt(p) + "'");
    return found->second;
  });
}

void stamp(Call& call) {
  const std::string name = call.take("name").text();
  const Point topLeft{call.number("x", 0), call.number("y", 0)};
  const Bitmap& picture = call.easel().picture(name, call.take("frame", 0.0).whole());
  const Point size{static_cast<double>(picture.width), static_cast<double>(picture.height)};
  // The box has exactly the bitmap's size, which keeps the offsets from its corner within the
  // bitmap. They are cut to whole numbers, so 2.5 reads column 2.
  call.canvas().fill(Shape::box(topLeft, size, 0),
                     [&](Point p, double) { return picture.at(p.x - topLeft.x, p.y - topLeft.y); });
}

}  // namespace

// Gives null for a name that is not a built-in painter, so the caller has to test for it.
Command findPainter(std::string_view name) {
  static const std::map<std::string_view, Command> PAINTERS = {
      {"fill", fill},        {"erase", [](Call& call) { call.canvas().erase(call.take("shape").shape()); }},
      {"part", solid<true>}, {"soft", solid<false>},
      {"dither", dither},    {"gradient", gradient},
      {"glow", glow},        {"pixels", pixels},
      {"stamp", stamp},
  };
  const auto found = PAINTERS.find(name);
  return found == PAINTERS.end() ? nullptr : found->second;
}

}  // namespace vormelind::art
