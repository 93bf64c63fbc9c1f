// A rectangle of a bitmap: what an image shows.
#pragma once

#include <cstdint>
#include <string>

#include "display/Bitmap.h"
#include "utils/Geometry.h"

namespace vormelind {

struct Texture {
  const Bitmap* bitmap = nullptr;  // Where its pixels lie, unless `indexed` holds them.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Its name in its atlas, if it has one.
  std::string name;
  // Stands for these very pixels: whoever repaints them takes a new serial, so that copies can be told stale.
  std::uint64_t serial = newSerial();
  // Where its pixels lie if they are kept as indices, as an atlas's and a font's are; then `bitmap` is null.
  const IndexedBitmap* indexed = nullptr;

  Pixel at(int column, int row) const {
    return indexed != nullptr ? indexed->at(x + column, y + row) : bitmap->at(x + column, y + row);
  }
  // Copies its row `row`, `width` pixels, into `into`.
  void copyRow(int row, Pixel* into) const;
  Rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }

  static std::uint64_t newSerial();
  // One white pixel, from which flat colours are stretched.
  static const Texture& white();
};

}  // namespace vormelind
