#include "display/Texture.h"

namespace vormelind {
namespace {

std::uint64_t lastSerial = 0;

const Bitmap WHITE_PIXEL(1, 1, Pixel::of(WHITE));
const Texture WHITE_TEXTURE{&WHITE_PIXEL, 0, 0, 1, 1};

}  // namespace

std::uint64_t Texture::newSerial() { return ++lastSerial; }

const Texture& Texture::white() { return WHITE_TEXTURE; }

}  // namespace vormelind
