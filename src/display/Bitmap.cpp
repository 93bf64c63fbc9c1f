#include "display/Bitmap.h"

#include <png.h>

#include <stdexcept>

namespace vormelind {
namespace {

void check(int succeeded, const png_image& image) {
  if (succeeded == 0) throw std::runtime_error(std::string("PNG: ") + image.message);
}

}  // namespace

Bitmap decodePng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  check(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image);
  return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  check(png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr), image);
  png.resize(size);
  return png;
}

}  // namespace vormelind
