// Where the picture lies on a screen: as large as fits, in the middle, with bars round it.
#pragma once

#include "utils/Geometry.h"

namespace vormelind {

struct Viewport {
  Size logical;      // The picture, in logical pixels.
  double scale = 1;  // Device pixels per logical pixel.
  int left = 0;
  int top = 0;

  Viewport(Size picture, Size screen)
      : logical(picture),
        scale(std::min(static_cast<double>(screen.width) / picture.width,
                       static_cast<double>(screen.height) / picture.height)),
        left(wholePixels((screen.width - scale * picture.width) / 2)),
        top(wholePixels((screen.height - scale * picture.height) / 2)) {}

  // The picture, in whole device pixels.
  Size size() const { return {wholePixels(logical.width * scale), wholePixels(logical.height * scale)}; }

 private:
  // A width that was divided and multiplied again may come back a hair short.
  static int wholePixels(double pixels) { return wholePart(pixels + 1e-9); }
};

}  // namespace vormelind
