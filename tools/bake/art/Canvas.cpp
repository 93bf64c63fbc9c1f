/*
 * Paints shapes on a bitmap, pixel by pixel. The pen's transform places the shape, a Mask samples
 * it, and the pixels that the pen's clip lets through are blended by over or cleared. Filling and
 * erasing share cover, while solid needs a wider mask of its own because it looks at neighbouring
 * pixels to tell rim, shade and light apart.
 */
#include "bake/art/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vormelind::art {
namespace {

// A pixel belongs to a shape if its centre does, so pixel 3 is tested at 3.5.
Point centreOf(int x, int y) { return {x + 0.5, y + 0.5}; }

double ditherThreshold(int x, int y) {
  constexpr std::array BAYER = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  // The half keeps thresholds off 0 and 1: they run from 0.5/16 = 0.03125 to 15.5/16 = 0.96875.
  return (BAYER[y % 4 * 4 + x % 4] + 0.5) / BAYER.size();
}

// Stops half a pixel short, so that the Mask's rounding down lands on the last pixel: a width of 8
// gives 7.5, thus column 7 and 8 columns in all.
Bounds boundsOf(const Bitmap& bitmap) { return {0, 0, bitmap.width - 0.5, bitmap.height - 0.5}; }

// The pixels of a shape within a window, worked out once.
class Mask {
 public:
  Mask(const Shape& shape, const Bounds& window) {
    const Bounds bounds = shape.bounds().cutTo(window);
    // The size stays 0, so holds is false everywhere.
    if (bounds.empty()) return;
    left_ = std::floor(bounds.left);
    top_ = std::floor(bounds.top);
    width_ = std::floor(bounds.right) + 1 - left_;
    height_ = std::floor(bounds.bottom) + 1 - top_;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) set_.push_back(shape.holds(centreOf(left_ + x, top_ + y)));
    }
  }

  bool holds(int x, int y) const {
    return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_ && set_[(y - top_) * width_ + x - left_];
  }

  // Looks at the four side neighbours only; a gap at a corner does not count.
  bool surrounds(int x, int y) const {
    return holds(x, y) && holds(x - 1, y) && holds(x + 1, y) && holds(x, y - 1) && holds(x, y + 1);
  }

  void forEach(const std::function<void(int, int)>& visit) const {
    for (int y = top_; y < top_ + height_; ++y) {
      for (int x = left_; x < left_ + width_; ++x) {
        if (holds(x, y)) visit(x, y);
      }
    }
  }

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<char> set_;
};

bool within(const Bitmap& bitmap, int x, int y) { return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height; }

}  // namespace

void Canvas::fill(const Shape& shape, const Paint& paint) {
  // The paint is asked in the shape's own coordinates, so a pattern moves and turns with the
  // shape, while the dithering stays fixed to the canvas.
  const Transform back = pen.transform.inverse();
  cover(shape, [&](int x, int y) {
    bitmap.at(x, y) = over(paint(back(centreOf(x, y)), ditherThreshold(x, y)), bitmap.at(x, y));
  });
}

void Canvas::erase(const Shape& shape) {
  cover(shape, [&](int x, int y) { bitmap.at(x, y) = {}; });
}

void Canvas::solid(const Shape& shape, const Ramp& ramp, const Relief& relief) {
  const int depth = Value(relief.depth * pen.transform.magnification()).whole();
  // The light grows with the root of the magnification: at 4, a depth of 2 becomes 8 but a light
  // of 1 only 2.
  const int light = Value(relief.light * std::sqrt(pen.transform.magnification())).whole();
  // The mask reaches past the canvas, so that the canvas's edge is not taken for the shape's.
  const Mask mask(shape.transformed(pen.transform),
                  boundsOf(bitmap).grown(std::max(std::abs(depth), std::abs(light)) + 2));
  // Without an outline every pixel of the mask is an inner one, so the line colour is not used.
  const auto inner = [&](int x, int y) { return relief.outlined ? mask.surrounds(x, y) : mask.holds(x, y); };
  const auto colourAt = [&](int x, int y) {
    if (!inner(x, y)) return ramp.line;
    // With a depth of 4, pixel 10,10 is shaded if 12,14 lies outside. Shade is tested before
    // light, so it wins where a thin shape would get both.
    if (!inner(x + depth / 2, y + depth)) return ramp.shade;
    return inner(x - light, y - light) ? ramp.body : ramp.light;
  };
  mask.forEach([&](int x, int y) {
    // The mask may hold pixels outside the bitmap, so this test must come before the access.
    if (unclipped(x, y)) bitmap.at(x, y) = over(colourAt(x, y), bitmap.at(x, y));
  });
}

void Canvas::merge(const Bitmap& layer, bool under) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (layer.at(x, y).alpha == 0 || !unclipped(x, y)) continue;
      bitmap.at(x, y) = under ? over(bitmap.at(x, y), layer.at(x, y)) : over(layer.at(x, y), bitmap.at(x, y));
    }
  }
}

Shape Canvas::painted(std::optional<Pixel> colour) const {
  // The shape keeps its own copy of the bitmap, so painting with it on this canvas does not change
  // it midway. The extra quarter moves the edge off the centres of the last pixels.
  const Shape pixels(boundsOf(bitmap).grown(0.25), [snapshot = bitmap, colour](Point p) {
    const Pixel pixel = snapshot.at(p.x, p.y);
    return colour ? pixel == *colour : pixel.alpha > 0;
  });
  // Cancels the transform that painting will apply, so under the same pen the pixels land where
  // they came from.
  return pixels.transformed(pen.transform.inverse());
}

bool Canvas::unclipped(int x, int y) const {
  return within(bitmap, x, y) && (!pen.clip || pen.clip->holds(centreOf(x, y)));
}

void Canvas::cover(const Shape& shape, const std::function<void(int, int)>& visit) const {
  Mask(shape.transformed(pen.transform), boundsOf(bitmap)).forEach([&](int x, int y) {
    if (unclipped(x, y)) visit(x, y);
  });
}

Pixel over(Pixel top, Pixel bottom) {
  if (top.alpha == 0) return bottom;
  if (top.alpha == 255) return top;
  // Half-clear red 200 with alpha 128 over opaque red 100: 127 shows through, alpha is 255 and red
  // comes to 150. The early returns leave a top alpha of at least 1, so the division below is
  // never by 0.
  const int showing = bottom.alpha * (255 - top.alpha) / 255;
  const int alpha = top.alpha + showing;
  const auto mixed = [&](int front, int back) {
    return static_cast<std::uint8_t>((front * top.alpha + back * showing + alpha / 2) / alpha);
  };
  return {mixed(top.red, bottom.red), mixed(top.green, bottom.green), mixed(top.blue, bottom.blue),
          static_cast<std::uint8_t>(alpha)};
}

Bitmap rimmed(const Bitmap& bitmap, Pixel colour, int width, bool corners) {
  Bitmap result = bitmap;
  const auto surround = [&](int x, int y) {
    for (int dy = -width; dy <= width; ++dy) {
      for (int dx = -width; dx <= width; ++dx) {
        // Without corners, a width of 1 reaches squared distances below 2, so only the four sides;
        // a width of 2 reaches 2,1 but not 2,2.
        const bool reached = corners || dx * dx + dy * dy < width * (width + 1);
        if (reached && within(bitmap, x + dx, y + dy) && bitmap.at(x + dx, y + dy).alpha == 0) {
          // Reads the original and writes the copy, so that the rim does not grow a rim itself.
          result.at(x + dx, y + dy) = colour;
        }
      }
    }
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).alpha > 0) surround(x, y);
    }
  }
  return result;
}

}  // namespace vormelind::art
