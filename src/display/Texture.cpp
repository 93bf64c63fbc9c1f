/*
 * Hands out serials and rows of pixels, and keeps the white texel behind flat colours.
 */
#include "display/Texture.h"

#include <algorithm>

namespace vormelind {
namespace {

// Set before any dynamic initialisation, so static textures elsewhere can already take serials.
std::uint64_t lastSerial = 0;

const Bitmap WHITE_PIXEL(1, 1, Pixel::of(WHITE));
const Texture WHITE_TEXTURE{&WHITE_PIXEL, 0, 0, 1, 1};

}  // namespace

void Texture::copyRow(int row, Pixel* into) const {
  if (indexed != nullptr) {
    indexed->copy(x, y + row, width, into);
  } else {
    std::copy_n(&bitmap->at(x, y + row), width, into);
  }
}

std::uint64_t Texture::newSerial() { return ++lastSerial; }

const Texture& Texture::white() { return WHITE_TEXTURE; }

}  // namespace vormelind
