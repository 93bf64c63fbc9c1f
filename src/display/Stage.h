// The root of the display tree, as large as the viewport and measured in device pixels. It hands out the touches.
#pragma once

#include "display/Container.h"

namespace vormelind {

class Stage : public Container {
 public:
  Stage(Size stageSize, Colour background) : size(stageSize), colour(background) {}

  const Size size;
  const Colour colour;
  // A layer that is laid out in device pixels, where the rest is laid out in logical pixels and enlarged. While it is
  // on the stage, the whole picture is painted in device pixels.
  Watch<const DisplayObject> devicePixelLayer;

  bool isInDevicePixels() const { return devicePixelLayer && contains(*devicePixelLayer); }

  // Tells the object on which the touch began, then each of its ancestors. The stage itself hears every touch.
  // A second Began while the finger is down is dropped, as is any other phase while it is up.
  void handleTouch(const Touch& touch);
  // Cancels the touch that is down, if there is one.
  void cancelTouch() { handleTouch({TouchPhase::Cancelled, lastLocation_}); }

  // Replaces the contents of `list` by the whole picture, less the background colour. Quads may stick out.
  void render(DrawList& list) const;

 private:
  Rect area() const { return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}; }

  bool isDown_ = false;
  Point lastLocation_;
  Watch<DisplayObject> target_;
};

}  // namespace vormelind
