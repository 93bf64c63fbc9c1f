/*
 * Carries out an infix sign on two values that are already computed. apply() picks the case by the
 * sign, and for signs with several meanings the kinds of the operands decide: plus adds numbers,
 * joins lists or strings texts together, and minus also cuts one shape out of another. Arithmetic
 * that could leave the finite numbers goes through finite(), which turns it into a Mistake.
 */
#include "bake/art/Operators.h"

#include <cmath>

namespace vormelind::art {
namespace {

Value range(const Value& first, const Value& end) {
  Value::List numbers;
  // The end is left out: 0..3 gives 0, 1 and 2, and 0.5..3 gives 0.5, 1.5 and 2.5. If the end is
  // not above the start, the count is not positive and the list stays empty.
  const int count = Value(std::ceil(end.number() - first.number())).whole();
  for (int i = 0; i < count; ++i) numbers.emplace_back(first.number() + i);
  return numbers;
}

Value sum(const Value& left, const Value& right) {
  // Text is tested first, so one text is enough to have the other side written out as text.
  if (left.isText() || right.isText()) return left.text() + right.text();
  if (!left.isList()) return left.number() + right.number();
  Value::List joined = left.list();
  joined.insert(joined.end(), right.list().begin(), right.list().end());
  return joined;
}

double finite(double number) {
  // Catches infinities as well as NaN, such as 1 / 0 or a root of a negative number from pow().
  if (!std::isfinite(number)) throw Mistake("the result is not a number; is this a division by zero?");
  return number;
}

}  // namespace

Value apply(Operator sign, const Value& left, const Value& right) {
  switch (sign) {
    // Both sides are already evaluated here, so neither `or` nor `and` spares the right one.
    case Operator::Or: return left.truth() || right.truth();
    case Operator::And: return left.truth() && right.truth();
    case Operator::Equal: return left == right;
    case Operator::Unequal: return left != right;
    case Operator::Less: return left.number() < right.number();
    case Operator::AtMost: return left.number() <= right.number();
    case Operator::Greater: return left.number() > right.number();
    case Operator::AtLeast: return left.number() >= right.number();
    case Operator::Range: return range(left, right);
    case Operator::Union: return left.shape() | right.shape();
    case Operator::Intersection: return left.shape() & right.shape();
    case Operator::Plus: return sum(left, right);
    case Operator::Minus: return left.isShape() ? Value(left.shape() - right.shape()) : left.number() - right.number();
    case Operator::Times: return finite(left.number() * right.number());
    case Operator::Over: return finite(left.number() / right.number());
    case Operator::Remainder: return wrapped(left.number(), right.number());
    case Operator::Power: return finite(std::pow(left.number(), right.number()));
    case Operator::Index: break;
  }
  return left.item(right.number());
}

}  // namespace vormelind::art
