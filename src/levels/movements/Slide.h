// What a swipe would move.
#pragma once

#include <optional>
#include <vector>

#include "levels/Axis.h"

namespace vormelind {

class DraggableObject;

struct Slide {
  // How far a movement's origin may go along its axis.
  struct Limit {
    double lowest;
    double highest;
  };

  Axis axis;
  Rect area;                                 // One line, or all the lines that big ice ties together.
  std::vector<DraggableObject*> draggables;  // Blocks, then items.
  std::optional<Limit> limit;                // Keeps big ice out of the teleports.
};

}  // namespace vormelind
