/*
 * Turns an object's quad into target coordinates and drops it if nothing of it would show.
 */
#include "display/DrawList.h"

namespace vormelind {

void Painter::add(DrawQuad quad) const {
  quad.transform = transform * quad.transform;
  quad.alpha *= alpha;
  const Rect whole = quad.transform.bounds(quad.source);
  const Rect shown = whole.intersection(clip);
  if (shown.isEmpty() || !quad.transform.isInvertible()) return;

  const bool sticksOut =
      whole.x < clip.x || whole.y < clip.y || whole.right() > clip.right() || whole.bottom() > clip.bottom();
  // The transform stays as it is, so the part of the source that is left keeps its place.
  if (sticksOut && quad.transform.isUpright()) quad.source = quad.transform.inverse().bounds(shown);
  list.push_back(quad);
}

}  // namespace vormelind
