/*
 * Reads a value as the kind that the caller wants: the accessors end in as(), which throws a
 * Mistake for another kind, so callers chain them without testing first.
 */
#include "bake/art/Value.h"

#include <array>
#include <cmath>
#include <sstream>

namespace vormelind::art {

template <typename Kind>
const Kind& Value::as(const char* wanted) const {
  // The names stand in the order of the alternatives of held_, whose index picks one, so a new
  // alternative needs its name at the same place.
  constexpr std::array KINDS = {"a number", "a text", "a colour", "a shape", "a list"};
  if (const Kind* value = std::get_if<Kind>(&held_)) return *value;
  throw Mistake(std::string("expected ") + wanted + ", not " + KINDS[held_.index()]);
}

double Value::number() const { return as<double>("a number"); }

int Value::whole() const {
  constexpr double LARGEST = 1e6;
  // Negating the comparison refuses NaN as well, since NaN compares false with everything.
  if (!(std::abs(number()) <= LARGEST)) throw Mistake("the number " + text() + " is too large");
  // Halves go up: 2.5 gives 3, and -2.5 gives -2.
  return std::floor(number() + 0.5);
}

bool Value::truth() const { return isText() ? !text().empty() : number() != 0; }

std::string Value::text() const {
  if (!std::holds_alternative<double>(held_)) return as<std::string>("a text");
  std::ostringstream written;
  written << number();
  return written.str();
}

Pixel Value::colour() const { return as<Pixel>("a colour"); }

const Shape& Value::shape() const { return as<Shape>("a shape"); }

const Value::List& Value::list() const { return *as<std::shared_ptr<const List>>("a list or ramp"); }

Ramp Value::ramp() const {
  const List& colours = list();
  if (colours.size() != 4) throw Mistake("a ramp is a list of four colours");
  return {colours[0].colour(), colours[1].colour(), colours[2].colour(), colours[3].colour()};
}

const Value& Value::item(double index) const {
  if (list().empty()) throw Mistake("the list is empty");
  // Among 4 items, index -1 gives item 3 and index 5.7 gives item 1.
  return list()[wrapped(Value(std::floor(index)).whole(), list().size())];
}

bool Value::operator==(const Value& other) const {
  // A shape, or a list with a shape in it, thus differs even from itself.
  if (held_.index() != other.held_.index() || isShape()) return false;
  if (isList()) return list() == other.list();
  if (isText()) return text() == other.text();
  return std::holds_alternative<Pixel>(held_) ? colour() == other.colour() : number() == other.number();
}

double wrapped(double value, double divisor) {
  if (divisor == 0) throw Mistake("division by zero");
  // Flooring the quotient gives 3 for -1 and 4, and -1 for 7 and -4.
  return value - divisor * std::floor(value / divisor);
}

}  // namespace vormelind::art
