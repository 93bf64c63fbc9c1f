/*
 * Places a node in its parent and carries hits and painting through that placement. Both walks
 * start from transform(), which is worked out afresh from the public fields on every call, so a
 * field may change at any time without notice to anyone. Hits go down through its inverse, paint
 * through its product with the parent's.
 */
#include "display/DisplayObject.h"

#include "display/Container.h"

namespace vormelind {

DisplayObject::~DisplayObject() { removeFromParent(); }

void DisplayObject::moveTo(double newX, double newY) {
  x = newX;
  y = newY;
}

void DisplayObject::setPivot(double newX, double newY) {
  pivotX = newX;
  pivotY = newY;
}

void DisplayObject::centrePivot() {
  const Rect bounds = localBounds();
  setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

Transform DisplayObject::transform() const {
  Transform result = Transform::scaling(scaleX, scaleY);
  if (rotation != 0) {
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    // Scale acts first, along the object's own axes; the other order would skew an unevenly scaled
    // object.
    result = Transform{{cosine, sine}, {-sine, cosine}} * result;
  }
  // Makes the pivot land on (x, y): unrotated, x 100, pivotX 10 and scaleX 2 give an origin of 80.
  result.origin = Point{x, y} - result.apply({pivotX, pivotY});
  return result;
}

Transform DisplayObject::stageTransform() const {
  return parent_ ? parent_->stageTransform() * transform() : transform();
}

DisplayObject* DisplayObject::hitTest(Point point) {
  if (!visible || !touchable) return nullptr;
  const Transform toParent = transform();
  return toParent.isInvertible() ? hitContent(toParent.inverse().apply(point)) : nullptr;
}

void DisplayObject::paint(const Painter& parentPainter) const {
  if (!visible || alpha <= 0) return;
  paintContent({parentPainter.list, parentPainter.clip, parentPainter.transform * transform(),
                parentPainter.alpha * std::min(alpha, 1.0)});
}

}  // namespace vormelind
