// The built-in functions: of numbers, lists, colours and shapes.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "bake/art/Builtins.h"

namespace vormelind::art {
namespace {

// Between 0 and 1, and the same on every machine.
double hashed(std::initializer_list<double> numbers) {
  // Numbers are rounded to steps of 1/256 before hashing, so tiny differences in arithmetic do not
  // change the result.
  constexpr double FINENESS = 256;
  std::uint64_t state = 0;
  for (const double number : numbers) {
    // The mixing steps are those of SplitMix64. The state carries over from one number to the
    // next, so their order matters: (1, 2) and (2, 1) are hashed differently.
    state += static_cast<std::uint64_t>(std::llround(number * FINENESS)) + 0x9E3779B97F4A7C15;
    state = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
    state = (state ^ state >> 27) * 0x94D049BB133111EB;
    state ^= state >> 31;
  }
  // The top 53 bits fit a double exactly, and scaling them by 2 to the power of -53 keeps the
  // result below 1.
  return std::ldexp(static_cast<double>(state >> 11), -53);
}

// Gives each whole-numbered grid corner a hashed value and blends the four corners around the
// point. Neighbouring cells share corners, so the result has no jumps between them.
Value noise(Call& call) {
  const Point at{call.number("x"), call.number("y", 0)};
  const double seed = call.number("seed", 0);
  const Point cell{std::floor(at.x), std::floor(at.y)};
  // The curve is flat at 0 and at 1, which hides the edges of the cells; a quarter of the way
  // across gives 0.15625 instead of 0.25.
  const auto eased = [](double t) { return t * t * (3 - 2 * t); };
  const auto row = [&](double y) {
    return std::lerp(hashed({cell.x, y, seed}), hashed({cell.x + 1, y, seed}), eased(at.x - cell.x));
  };
  return std::lerp(row(cell.y), row(cell.y + 1), eased(at.y - cell.y));
}

Value mixed(const Value& from, const Value& to, double share) {
  if (from.isList()) {
    Value::List colours;
    for (const Value& colour : from.list()) {
      // The size of the list made so far is the index of the current colour. A list on both sides
      // is thus mixed pair by pair, while a single `to` is mixed into every colour. The result is
      // as long as `from`.
      colours.push_back(mixed(colour, to.isList() ? to.item(colours.size()) : to, share));
    }
    return colours;
  }
  const auto channel = [&](std::uint8_t Pixel::*which) {
    // Alpha is blended like the other channels. Halfway from 0 to 255 is 127.5, which rounds to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::lerp(from.colour().*which, to.colour().*which, share)));
  };
  return Pixel{channel(&Pixel::red), channel(&Pixel::green), channel(&Pixel::blue), channel(&Pixel::alpha)};
}

Value mix(Call& call) {
  const Value from = call.take("from");
  const Value to = call.take("to");
  return mixed(from, to, std::clamp(call.number("share", 0.5), 0.0, 1.0));
}

Value alpha(Call& call) {
  const Colour colour = call.take("colour").colour().colour();
  // An opacity of 0.5 becomes an alpha of 128. Values outside 0 to 1 are clamped first, as they
  // would not fit the channel.
  return Pixel::of(colour, std::lround(255 * std::clamp(call.number("opacity"), 0.0, 1.0)));
}

template <bool Greatest>
Value extreme(Call& call) {
  double best = call.number("a");
  for (const Value& other : call.takeUnlabelled()) {
    best = Greatest ? std::max(best, other.number()) : std::min(best, other.number());
  }
  return best;
}

// The upper bound is applied last, so it wins if the two cross: a value of 5 with low 3 and high 2
// gives 2. std::clamp would be undefined there.
Value clamp(Call& call) {
  const double value = call.number("value");
  const double atLeast = std::max(value, call.number("low", 0));
  return std::min(atLeast, call.number("high", 1));
}

// The share is not clamped, unlike in mix(), so the result may lie beyond the ends: from 10 to 20
// with a share of 1.5 gives 25.
Value lerp(Call& call) {
  const auto [from, to] = call.point("from", "to");
  return std::lerp(from, to, call.number("share"));
}

// Makes a function of the language from one of two numbers.
template <double (*Formula)(double, double)>
Value ofTwo(Call& call) {
  const auto [a, b] = call.point("a", "b");
  return Formula(a, b);
}

// Unpacks lists at any depth, so points can come as loose numbers, as pairs or as one computed
// list of pairs.
void flatten(const Value::List& values, std::vector<double>& numbers) {
  for (const Value& value : values) {
    if (value.isList()) {
      flatten(value.list(), numbers);
    } else {
      numbers.push_back(value.number());
    }
  }
}

std::vector<Point> points(Call& call) {
  std::vector<double> numbers;
  flatten(call.takeUnlabelled(), numbers);
  // After flattening only the count can be checked: 0, 0, 10, 5 makes two points, while five
  // numbers leave one without a partner.
  if (numbers.size() < 4 || numbers.size() % 2 != 0) throw Mistake("expected two points or more, each an x and a y");
  std::vector<Point> made;
  for (std::size_t i = 0; i < numbers.size(); i += 2) made.push_back({numbers[i], numbers[i + 1]});
  return made;
}

Value stroke(const std::vector<Point>& path, Call& call) {
  const double width = call.number("width", 1);
  // Without a tip of its own, a stroke ends as wide as it begins.
  return Shape::stroke(path, width, call.number("tip", width));
}

Value oval(Call& call) {
  const Point centre = call.point("x", "y");
  const double radius = call.number("rx");
  // Without `ry` the oval is as high as it is wide.
  const Point radii{radius, call.number("ry", radius)};
  return Shape::oval(centre, radii, call.number("power", 2));
}

Value box(Call& call) {
  const Point topLeft = call.point("x", "y");
  const Point size = call.point("w", "h");
  return Shape::box(topLeft, size, call.number("corner", 0));
}

Value star(Call& call) {
  const Point centre = call.point("x", "y");
  const auto [outer, inner] = call.point("outer", "inner");
  const int tips = call.take("tips", 5.0).whole();
  std::vector<Point> corners;
  // Corners alternate between the two radii, beginning with an outer one straight above the centre
  // and going clockwise, since y grows downwards. Five tips make ten corners, 36 degrees apart.
  for (int i = 0; i < 2 * tips; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = i * std::numbers::pi / tips;
    corners.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
  }
  return Shape::polygon(corners);
}

Value shift(Call& call) {
  const Shape shape = call.take("shape").shape();
  const auto [x, y] = call.point("x", "y");
  return shape.transformed(Transform::shift(x, y));
}

Value posed(Call& call) {
  const Shape shape = call.take("shape").shape();
  const auto [x, y] = call.point("x", "y");
  // Read from right to left: the point (x, y) moves to the origin, the pose is applied there, and
  // the point moves back. In another order the shape would be posed about the drawing's origin.
  return shape.transformed(Transform::shift(x, y) * call.pose() * Transform::shift(-x, -y));
}

template <bool KeepOriginal>
Value mirror(Call& call) {
  const Shape shape = call.take("shape").shape();
  // Sends x to 2 * axis - x, so with an axis of 8 a point at 3 lands at 13.
  const Shape image = shape.transformed({.across = {-1, 0}, .origin = {2 * call.number("axis", 0), 0}});
  return KeepOriginal ? shape | image : image;
}

template <int Direction>
Value grow(Call& call) {
  const Shape shape = call.take("shape").shape();
  // Shrinking is growing by a negative amount, which lets one template serve both names.
  return shape.grown(Direction * call.number("by", 1));
}

// The shape depends on what the canvas holds at the moment of the call, so commands that paint
// later do not change it.
Value drawn(Call& call) {
  const std::optional<Value> colour = call.takeIfGiven("colour");
  return call.canvas().painted(colour ? std::optional(colour->colour()) : std::nullopt);
}

}  // namespace

// The table is built once, on the first call. An unknown name gives null, which the caller has to
// test for.
Function findFunction(std::string_view name) {
  static const std::unordered_map<std::string_view, Function> FUNCTIONS = {
      {"sin", [](Call& call) -> Value { return std::sin(call.number("angle")); }},
      {"cos", [](Call& call) -> Value { return std::cos(call.number("angle")); }},
      {"abs", [](Call& call) -> Value { return std::abs(call.number("value")); }},
      {"sqrt", [](Call& call) -> Value { return std::sqrt(std::max(call.number("value"), 0.0)); }},
      {"floor", [](Call& call) -> Value { return std::floor(call.number("value")); }},
      {"ceil", [](Call& call) -> Value { return std::ceil(call.number("value")); }},
      {"round", [](Call& call) -> Value { return call.take("value").whole(); }},
      {"atan2", ofTwo<std::atan2>},
      {"hypot", ofTwo<std::hypot>},
      {"mod", ofTwo<wrapped>},
      {"min", extreme<false>},
      {"max", extreme<true>},
      {"clamp", clamp},
      {"lerp", lerp},
      {"hash",
       [](Call& call) -> Value {
         // Braces evaluate from left to right, so the arguments are asked for in the order a, b,
         // c. Numbers left out count as 0, which makes hash(4) equal to hash(4, 0, 0).
         return hashed({call.number("a"), call.number("b", 0), call.number("c", 0)});
       }},
      {"noise", noise},
      {"pick", [](Call& call) -> Value { return Value(call.takeUnlabelled()).item(call.easel().frame); }},
      {"count", [](Call& call) -> Value { return call.take("list").list().size(); }},
      {"zoom", [](Call& call) -> Value { return call.canvas().pen.transform.magnification(); }},
      {"mix", mix},
      {"alpha", alpha},
      {"oval", oval},
      {"box", box},
      {"star", star},
      {"polygon", [](Call& call) -> Value { return Shape::polygon(points(call)); }},
      {"blob", [](Call& call) -> Value { return Shape::polygon(smoothPath(points(call), true)); }},
      {"line", [](Call& call) { return stroke(points(call), call); }},
      {"curve", [](Call& call) { return stroke(smoothPath(points(call), false), call); }},
      {"grid", [](Call& call) -> Value { return Grid(call).shape(); }},
      {"drawn", drawn},
      {"shift", shift},
      {"posed", posed},
      {"mirror", mirror<false>},
      {"both", mirror<true>},
      {"grow", grow<1>},
      {"shrink", grow<-1>},
  };
  const auto found = FUNCTIONS.find(name);
  return found == FUNCTIONS.end() ? nullptr : found->second;
}

}  // namespace vormelind::art
