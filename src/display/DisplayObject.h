// A node of the display tree. Whoever makes one owns it; the tree only borrows, and a destroyed node leaves it.
#pragma once

#include <string>

#include "display/DrawList.h"
#include "display/Touch.h"
#include "utils/Signal.h"
#include "utils/Watch.h"

namespace vormelind {

class Container;

class DisplayObject : public Watched {
 public:
  virtual ~DisplayObject();

  // Where the pivot lies in the parent. Scaling and rotation (radians, clockwise) are about the pivot.
  double x = 0;
  double y = 0;
  double pivotX = 0;
  double pivotY = 0;
  double scaleX = 1;  // A negative scale mirrors.
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  bool touchable = true;  // A transparent object still takes touches; an invisible one does not.
  std::string name;

  // Every phase of a touch that began on this object or on one inside it.
  Signal<const Touch&> touched;

  void moveTo(double newX, double newY);
  void setScale(double scale) { scaleX = scaleY = scale; }
  void setPivot(double newX, double newY);
  // Puts the pivot in the middle of the object.
  void centrePivot();

  // The size as the parent sees it.
  double width() const { return transform().bounds(localBounds()).width; }
  double height() const { return transform().bounds(localBounds()).height; }
  // What the object covers, in its own coordinates and in the stage's.
  virtual Rect localBounds() const = 0;
  Rect stageBounds() const { return stageTransform().bounds(localBounds()); }

  Container* parent() const { return parent_; }
  // Does nothing if it has none.
  void removeFromParent();

  // From the object's own coordinates to its parent's, and to the stage's.
  Transform transform() const;
  Transform stageTransform() const;

  // The topmost object here that takes a touch at `point`, given in the parent's coordinates; or null.
  DisplayObject* hitTest(Point point);
  // Adds the object's quads to the list of its parent's painter.
  void paint(const Painter& parentPainter) const;

 protected:
  DisplayObject() = default;

  // As hitTest and paint, in the object's own coordinates.
  virtual DisplayObject* hitContent(Point point) { return localBounds().contains(point) ? this : nullptr; }
  virtual void paintContent(const Painter& painter) const = 0;

 private:
  friend class Container;

  Container* parent_ = nullptr;
};

}  // namespace vormelind
