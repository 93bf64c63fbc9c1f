// Pixels in memory, and their way to and from PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vormelind {

// A colour written 0xRRGGBB.
using Colour = std::uint32_t;
inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour BLACK = 0x000000;

// One pixel; its colour is not multiplied by its opacity.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  static constexpr Pixel of(Colour colour, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour), alpha};
  }
  constexpr Colour colour() const { return static_cast<Colour>(red << 16 | green << 8 | blue); }
  bool operator==(const Pixel&) const = default;
};

// A rectangle of pixels, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  bool operator==(const Bitmap&) const = default;
};

// A bitmap of few colours, kept as an index into a palette for each pixel: half the memory of its pixels.
struct IndexedBitmap {
  static constexpr std::size_t MOST_COLOURS = 65536;

  int width = 0;
  int height = 0;
  std::vector<Pixel> palette;          // Each colour once, in the order in which it was first met.
  std::vector<std::uint16_t> indices;  // Row by row from the top.

  Pixel at(int x, int y) const { return palette[indices[y * width + x]]; }
  // Copies `count` pixels of row `y`, from column `x` on, into `into`.
  void copy(int x, int y, int count, Pixel* into) const;
};

// The picture in the bytes of a PNG file. Throws std::runtime_error if they hold none.
Bitmap decodePng(std::string_view png);

// The same picture, indexed as it is read a row at a time, so that its whole pixels are never held. Throws
// std::runtime_error if the bytes hold none, or a picture of more than IndexedBitmap::MOST_COLOURS colours.
IndexedBitmap decodeIndexedPng(std::string_view png);

// The bytes of a PNG file that holds `bitmap`.
std::string encodePng(const Bitmap& bitmap);

}  // namespace vormelind
