// The one finger that the game follows.
#pragma once

#include "utils/Geometry.h"

namespace vormelind {

enum class TouchPhase {
  Began,
  Moved,
  Ended,
  Cancelled,  // Taken away rather than lifted. Let go of whatever it held, but do not act on it.
};

struct Touch {
  TouchPhase phase;
  Point location;  // In stage pixels.
};

}  // namespace vormelind
