#include "display/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vormelind {
namespace {

void check(int succeeded, const png_image& image) {
  if (succeeded == 0) throw std::runtime_error(std::string("PNG: ") + image.message);
}

// Gives each colour met an index, the first colour 0, and finds the index of one met before.
class Palette {
 public:
  explicit Palette(std::vector<Pixel>& colours) : colours_(colours), slots_(FIRST_SLOTS) {}

  std::uint16_t indexOf(Pixel pixel) {
    const std::uint32_t key = std::bit_cast<std::uint32_t>(pixel);
    std::size_t place = placeOf(key);
    for (; slots_[place].number != 0; place = (place + 1) & (slots_.size() - 1)) {
      if (slots_[place].key == key) return static_cast<std::uint16_t>(slots_[place].number - 1);
    }
    return add(pixel, place);
  }

 private:
  static constexpr std::size_t FIRST_SLOTS = 4096;  // A power of two, never more than half full.

  struct Slot {
    std::uint32_t key = 0;     // The colour's bytes.
    std::uint32_t number = 0;  // One more than its index; 0 where there is none.
  };

  // A colour not met before, which belongs in the empty slot at `place`.
  [[gnu::noinline]] std::uint16_t add(Pixel pixel, std::size_t place) {
    if (colours_.size() == IndexedBitmap::MOST_COLOURS) {
      throw std::runtime_error("PNG: more than " + std::to_string(IndexedBitmap::MOST_COLOURS) + " colours");
    }
    colours_.push_back(pixel);
    slots_[place] = {std::bit_cast<std::uint32_t>(pixel), static_cast<std::uint32_t>(colours_.size())};
    if (2 * colours_.size() > slots_.size()) grow();
    return static_cast<std::uint16_t>(colours_.size() - 1);
  }

  // From the top bits of a product, in which every bit of the colour has a say.
  std::size_t placeOf(std::uint32_t key) const {
    return static_cast<std::size_t>(std::uint64_t{key} * 0x9E3779B97F4A7C15U >> (64 - std::countr_zero(slots_.size())));
  }

  void grow() {
    slots_.assign(2 * slots_.size(), {});
    for (std::size_t index = 0; index < colours_.size(); ++index) {
      const auto key = std::bit_cast<std::uint32_t>(colours_[index]);
      std::size_t place = placeOf(key);
      while (slots_[place].number != 0) place = (place + 1) & (slots_.size() - 1);
      slots_[place] = {key, static_cast<std::uint32_t>(index + 1)};
    }
  }

  std::vector<Pixel>& colours_;
  std::vector<Slot> slots_;
};

// Indexes a picture's rows as they come, top first.
class Indexer {
 public:
  explicit Indexer(IndexedBitmap& bitmap) : bitmap_(bitmap), palette_(bitmap.palette) {}

  void begin(int width, int height) {
    bitmap_.width = width;
    bitmap_.height = height;
    bitmap_.indices.resize(static_cast<std::size_t>(width) * height);
    row_.resize(static_cast<std::size_t>(width));
  }
  Pixel* row() { return row_.data(); }
  // Takes in what `row()` holds, as row `y`.
  void take(int y) {
    if (row_.empty()) return;
    std::uint16_t* into = &bitmap_.indices[static_cast<std::size_t>(y) * bitmap_.width];
    auto last = std::bit_cast<std::uint32_t>(row_.front());
    std::uint16_t index = palette_.indexOf(row_.front());
    for (const Pixel pixel : row_) {  // Pixel art runs in long strokes of one colour.
      if (std::bit_cast<std::uint32_t>(pixel) != last) {
        last = std::bit_cast<std::uint32_t>(pixel);
        index = palette_.indexOf(pixel);
      }
      *into++ = index;
    }
  }

 private:
  IndexedBitmap& bitmap_;
  Palette palette_;
  std::vector<Pixel> row_;
};

// The bytes of a PNG file, as libpng reads them.
struct Source {
  const char* bytes;
  std::size_t size;
  std::size_t at;
  char error[256];
};

void readSource(png_structp png, png_bytep into, std::size_t count) {
  auto* const source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->at) png_error(png, "the file ends too soon");
  std::memcpy(into, source->bytes + source->at, count);
  source->at += count;
}

// libpng reports a fault by a jump back to where it was begun, having said what it was here.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
  auto* const source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->error, sizeof(source->error), "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct ReadState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~ReadState() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Reads the rows of the picture as 8-bit RGBA into the indexer. False if it is interlaced, which cannot be read a row
// at a time; throws if the bytes hold no picture. At a fault libpng jumps back to the setjmp below, which is sound only
// because the one object here that owns anything, `state`, is made before it and left as it was.
bool readRows(Source& source, Indexer& indexer) {
  ReadState state;
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
  if (state.png == nullptr) throw std::runtime_error("PNG: out of memory");
  state.info = png_create_info_struct(state.png);
  if (state.info == nullptr) throw std::runtime_error("PNG: out of memory");
  if (setjmp(png_jmpbuf(state.png)) != 0) throw std::runtime_error(std::string("PNG: ") + source.error);

  png_set_read_fn(state.png, &source, readSource);
  png_read_info(state.png, state.info);
  if (png_get_interlace_type(state.png, state.info) != PNG_INTERLACE_NONE) return false;
  png_set_expand(state.png);
  png_set_strip_16(state.png);
  png_set_gray_to_rgb(state.png);
  png_set_add_alpha(state.png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(state.png, state.info);
  const auto width = static_cast<int>(png_get_image_width(state.png, state.info));
  const auto height = static_cast<int>(png_get_image_height(state.png, state.info));
  if (png_get_rowbytes(state.png, state.info) != static_cast<std::size_t>(width) * sizeof(Pixel)) {
    throw std::runtime_error("PNG: a kind of picture that cannot be read as RGBA");
  }
  indexer.begin(width, height);
  for (int y = 0; y < height; ++y) {
    png_read_row(state.png, reinterpret_cast<png_bytep>(indexer.row()), nullptr);
    indexer.take(y);
  }
  return true;
}

}  // namespace

void IndexedBitmap::copy(int x, int y, int count, Pixel* into) const {
  const std::uint16_t* from = &indices[static_cast<std::size_t>(y) * width + x];
  std::transform(from, from + count, into, [&](std::uint16_t index) { return palette[index]; });
}

Bitmap decodePng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  check(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image);
  return bitmap;
}

IndexedBitmap decodeIndexedPng(std::string_view png) {
  IndexedBitmap bitmap;
  Indexer indexer(bitmap);
  Source source{png.data(), png.size(), 0, {}};
  if (readRows(source, indexer)) return bitmap;
  // An interlaced picture is read whole, as no file of the game's is.
  const Bitmap whole = decodePng(png);
  indexer.begin(whole.width, whole.height);
  for (int y = 0; y < whole.height; ++y) {
    std::copy_n(&whole.at(0, y), whole.width, indexer.row());
    indexer.take(y);
  }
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
