// Things darken as they go into a teleport, and brighten as they come out.
#pragma once

#include "display/Image.h"
#include "levels/Axis.h"

namespace vormelind {

// The tint of something of which this many pixels are outside the teleport.
constexpr Colour teleportShade(double outside, const Axis& axis) {
  const double step = axis.cellLength / 8;
  if (outside <= step) return 0x666666;
  if (outside <= 2 * step) return 0xAAAAAA;
  return outside <= 3 * step ? 0xDDDDDD : WHITE;
}

}  // namespace vormelind
