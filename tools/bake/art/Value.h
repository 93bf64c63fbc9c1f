// What an expression yields.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "bake/art/Shape.h"
#include "display/Bitmap.h"

namespace vormelind::art {

// Something wrong in a source, raised where its place is not known. The interpreter adds the file and line.
class Mistake : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The four colours of a material, from dark to light.
struct Ramp {
  Pixel line;
  Pixel shade;
  Pixel body;
  Pixel light;
};

// A number, text, colour, shape or list. Asking for the wrong kind throws a Mistake.
class Value {
 public:
  using List = std::vector<Value>;

  Value(double number = 0) : held_(number) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(Pixel colour) : held_(colour) {}
  Value(Shape shape) : held_(std::move(shape)) {}
  Value(List list) : held_(std::make_shared<const List>(std::move(list))) {}

  bool isText() const { return std::holds_alternative<std::string>(held_); }
  bool isShape() const { return std::holds_alternative<Shape>(held_); }
  bool isList() const { return std::holds_alternative<std::shared_ptr<const List>>(held_); }

  double number() const;
  // The number, rounded to the nearest.
  int whole() const;
  // Every number but 0 is true, and every text but the empty one.
  bool truth() const;
  // The text, or a number written out.
  std::string text() const;
  Pixel colour() const;
  const Shape& shape() const;
  const List& list() const;
  // A list of four colours.
  Ramp ramp() const;
  // The list's item at `index`, counting round and round in either direction.
  const Value& item(double index) const;

  // Shapes are never equal.
  bool operator==(const Value& other) const;

 private:
  template <typename Kind>
  const Kind& as(const char* wanted) const;

  std::variant<double, std::string, Pixel, Shape, std::shared_ptr<const List>> held_;
};

// The remainder that has the sign of the divisor.
double wrapped(double value, double divisor);

}  // namespace vormelind::art
