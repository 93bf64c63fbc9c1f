// Turns shapes into pixels. Whatever the transform, an outline is one pixel wide and the light comes from the top left.
#pragma once

#include <functional>
#include <optional>

#include "bake/art/Shape.h"
#include "bake/art/Value.h"
#include "display/Bitmap.h"

namespace vormelind::art {

// Where and how paint lands.
struct Pen {
  Transform transform;        // From the drawing's coordinates to pixels.
  std::optional<Shape> clip;  // In pixels.
};

// How far light and shade reach into a solid, in the drawing's units.
struct Relief {
  double depth = 0;
  double light = 0;
  bool outlined = false;
};

class Canvas {
 public:
  // The colour for a point of the drawing, given also the pixel's threshold in an ordered dither (between 0 and 1).
  using Paint = std::function<Pixel(Point, double threshold)>;

  Canvas(int width, int height) : bitmap(width, height) {}

  void fill(const Shape& shape, const Paint& paint);
  void erase(const Shape& shape);
  // Paints `shape` as a body that is lit along its upper left and shaded along its lower right.
  void solid(const Shape& shape, const Ramp& ramp, const Relief& relief);
  // Lays a bitmap of the canvas's own size over it, or under it.
  void merge(const Bitmap& layer, bool under = false);
  // The painted pixels, or those of one colour, as a shape in the drawing's coordinates.
  Shape painted(std::optional<Pixel> colour) const;

  Bitmap bitmap;
  Pen pen;

 private:
  bool unclipped(int x, int y) const;
  // Calls `visit` with the place of each pixel that `shape` covers.
  void cover(const Shape& shape, const std::function<void(int x, int y)>& visit) const;
};

// `top` seen in front of `bottom`.
Pixel over(Pixel top, Pixel bottom);

// `bitmap` with a rim around all that it shows. Without `corners`, a rim of one pixel touches only by its sides.
Bitmap rimmed(const Bitmap& bitmap, Pixel colour, int width, bool corners);

}  // namespace vormelind::art
