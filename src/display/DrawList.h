// What the display tree hands to whoever draws it: textured quads, back to front.
#pragma once

#include <vector>

#include "display/Texture.h"
#include "display/Transform.h"

namespace vormelind {

struct DrawQuad {
  const Texture* texture = nullptr;
  Rect source;          // The part of the texture that shows, in the texture's own pixels.
  Transform transform;  // From those pixels to the target's.
  Colour tint = WHITE;
  double alpha = 1;

  bool operator==(const DrawQuad&) const = default;
};

using DrawList = std::vector<DrawQuad>;

// What a display object inherits from its ancestors while the tree is walked.
struct Painter {
  static constexpr Rect EVERYWHERE{-1e6, -1e6, 2e6, 2e6};

  DrawList& list;
  Rect clip = EVERYWHERE;  // In the target's pixels.
  Transform transform;
  double alpha = 1;

  // Adds a quad that is given in the object's own coordinates. It is cut to the clip, unless it is rotated.
  void add(DrawQuad quad) const;
};

}  // namespace vormelind
