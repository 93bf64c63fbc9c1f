/*
 * Hands the values of a call to a built-in. Arguments removes each value as it is taken, so that
 * finish can complain about what nobody asked for. Values without a label go to whichever
 * parameter asks first, so the order of the takes is part of the language: reordering them changes
 * what a call means.
 */
#include "bake/art/Builtins.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <utility>

namespace vormelind::art {

std::optional<Value> Arguments::takeIfGiven(std::string_view name) {
  // A label wins over position: given an unlabelled 5 and a 3 labelled x, x takes the 3 and y then
  // takes the 5.
  auto found = std::ranges::find(left_, name, &Given::label);
  if (found == left_.end()) found = std::ranges::find(left_, std::string_view(), &Given::label);
  if (found == left_.end()) return std::nullopt;
  Value value = std::move(found->value);
  left_.erase(found);
  return value;
}

Value Arguments::take(std::string_view name) {
  std::optional<Value> value = takeIfGiven(name);
  if (!value) throw Mistake("'" + std::string(name) + "' is missing");
  return std::move(*value);
}

Value::List Arguments::takeUnlabelled() {
  // An empty name matches only values without a label, so the labelled ones stay for takeLabelled
  // or finish.
  Value::List values;
  while (std::optional<Value> value = takeIfGiven("")) values.push_back(std::move(*value));
  return values;
}

std::vector<Arguments::Given> Arguments::takeLabelled() {
  const auto labelled = [](const Given& given) { return !given.label.empty(); };
  std::vector<Given> taken;
  std::ranges::copy_if(left_, std::back_inserter(taken), labelled);
  std::erase_if(left_, labelled);
  return taken;
}

void Arguments::finish() const {
  if (left_.empty()) return;
  if (left_.front().label.empty()) throw Mistake("too many arguments");
  throw Mistake("there is no parameter '" + std::string(left_.front().label) + "'");
}

Easel& Call::easel() const {
  if (!openEasel) throw Mistake("this can only be used inside a picture");
  return *openEasel;
}

Transform Call::pose() {
  const double scale = number("scale", 1);
  const double turn = number("turn", 0);
  const double side = take("flip", 0.0).truth() ? -1 : 1;
  const Point stretch{number("sx", 1), number("sy", 1)};
  // A scale of 0 would flatten the picture, and such a transform has no inverse.
  if (scale * stretch.x * stretch.y == 0) throw Mistake("a scale cannot be 0");
  return Transform::pose(scale * stretch.x * side, scale * stretch.y, turn);
}

Grid::Grid(Call& call) : topLeft_(call.point("x", "y")) {
  std::istringstream text(call.take("rows").text());
  rows_.assign(std::istream_iterator<std::string>(text), {});
}

Shape Grid::shape() const {
  std::size_t width = 0;
  for (const std::string& row : rows_) width = std::max(width, row.size());
  // The shape holds a copy of the grid, so it may outlive it. Rows may differ in length: the box
  // takes the longest, and letterAt gives BLANK past the end of a shorter one.
  return {{topLeft_.x, topLeft_.y, topLeft_.x + width, topLeft_.y + rows_.size()},
          [*this](Point p) { return letterAt(p) != BLANK; }};
}

char Grid::letterAt(Point p) const {
  // Rounding down matters left of the grid: -0.5 becomes column -1, which is outside, where a
  // plain cast would give 0.
  const int column = std::floor(p.x - topLeft_.x);
  const int row = std::floor(p.y - topLeft_.y);
  const bool written = row >= 0 && row < std::ssize(rows_) && column >= 0 && column < std::ssize(rows_[row]);
  return written ? rows_[row][column] : BLANK;
}

}  // namespace vormelind::art
