// The functions and commands that the language comes with, and what they are handed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/Canvas.h"
#include "bake/art/Value.h"

namespace vormelind::art {

// The values given in one call. Parameters are taken one by one, in their order.
class Arguments {
 public:
  struct Given {
    std::string_view label;
    Value value;
  };

  explicit Arguments(std::vector<Given> given) : left_(std::move(given)) {}

  // The value labelled `name`, or else the next one without a label.
  std::optional<Value> takeIfGiven(std::string_view name);
  // Likewise, but it is a Mistake if there is none.
  Value take(std::string_view name);
  Value take(std::string_view name, const Value& fallback) { return takeIfGiven(name).value_or(fallback); }
  // All that are left without a label.
  Value::List takeUnlabelled();
  // All that are left with one.
  std::vector<Given> takeLabelled();
  // It is a Mistake if any are left.
  void finish() const;

 private:
  std::vector<Given> left_;
};

// The frame that is being painted.
struct Easel {
  Canvas canvas;
  int frame = 0;
  int frames = 1;
  // A frame of another picture.
  std::function<const Bitmap&(const std::string& name, int frame)> picture;
};

// One use of a built-in.
struct Call : Arguments {
  Easel* openEasel = nullptr;
  std::function<void()> body;  // Runs the block that follows a command.

  // It is a Mistake if no picture is being painted.
  Easel& easel() const;
  Canvas& canvas() const { return easel().canvas; }
  double number(std::string_view name) { return take(name).number(); }
  double number(std::string_view name, double fallback) { return take(name, fallback).number(); }
  Point point(std::string_view x, std::string_view y) { return {number(x), number(y)}; }
  // Takes scale, turn, flip, sx and sy.
  Transform pose();
};

// Rows of letters, separated by white space, of which each letter covers one unit.
class Grid {
 public:
  static constexpr char BLANK = '.';

  // Takes x, y and rows.
  explicit Grid(Call& call);
  // Where the letters are not blank.
  Shape shape() const;
  char letterAt(Point p) const;

 private:
  Point topLeft_;
  std::vector<std::string> rows_;
};

using Function = Value (*)(Call&);
using Command = void (*)(Call&);

// The built-in of that name, or null.
Function findFunction(std::string_view name);
// A command that paints at once, or null.
Command findPainter(std::string_view name);
// A command that changes how its block paints, or null.
Command findWrapper(std::string_view name);

}  // namespace vormelind::art
