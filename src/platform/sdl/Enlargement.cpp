/*
 * Enlarges a picture by looking up, for each column and row of the screen, which one of the
 * picture it shows. The two tables are worked out once, on construction; `shown` searches them to
 * turn a part of the picture into a part of the screen, and `copy` paints just that part from
 * them. Both rely on the tables never decreasing.
 */
#include "platform/sdl/Enlargement.h"

#include <algorithm>
#include <cstring>

namespace vormelind {
namespace {

// SDL steps through the picture in 16.16 fixed point, from half a step in.
std::vector<int> sourcesOf(int pictureLength, int screenLength) {
  std::vector<int> sources(static_cast<std::size_t>(std::max(screenLength, 0)));
  if (screenLength <= 0) return sources;
  // Two pixels onto four give a step of 32768 and positions from 16384 on, hence sources 0, 0, 1,
  // 1. As the division rounds down, the last position stays inside the picture.
  const std::uint32_t step =
      (static_cast<std::uint32_t>(pictureLength) << 16) / static_cast<std::uint32_t>(screenLength);
  std::uint32_t position = step / 2;
  for (int& source : sources) {
    source = static_cast<int>(position >> 16);
    position += step;
  }
  return sources;
}

}  // namespace

Enlargement::Enlargement(Size picture, const SDL_Rect& onScreen)
    : picture_(picture),
      onScreen_(onScreen),
      sourceColumns_(sourcesOf(picture.width, onScreen.w)),
      sourceRows_(sourcesOf(picture.height, onScreen.h)),
      row_(sourceColumns_.size()),
      convertedRow_(sourceColumns_.size()) {}

int Enlargement::firstShowing(const std::vector<int>& sources, int source) {
  return static_cast<int>(std::ranges::lower_bound(sources, source) - sources.begin());
}

SDL_Rect Enlargement::shown(const SDL_Rect& inPicture) const {
  // Both ends are found alike, the right one being the first column past the part. With sources 0,
  // 0, 1, 1, picture column 1 covers screen columns 2 up to 4.
  const int left = firstShowing(sourceColumns_, inPicture.x);
  const int right = firstShowing(sourceColumns_, inPicture.x + inPicture.w);
  const int top = firstShowing(sourceRows_, inPicture.y);
  const int bottom = firstShowing(sourceRows_, inPicture.y + inPicture.h);
  // When the picture is shrunk, some of its pixels have no place on the screen: four onto two show
  // only 1 and 3.
  if (right <= left || bottom <= top) return {onScreen_.x, onScreen_.y, 0, 0};
  return {onScreen_.x + left, onScreen_.y + top, right - left, bottom - top};
}

void Enlargement::copy(const Bitmap& picture, const SDL_Rect& inPicture, SDL_Surface& screen) {
  const SDL_Rect area = shown(inPicture);
  if (area.w <= 0 || area.h <= 0) return;
  // The tables count from the corner of `onScreen_`, not of the surface.
  const int left = area.x - onScreen_.x;
  const SDL_PixelFormat& format = *screen.format;
  const bool isFourBytes = format.BytesPerPixel == 4;
  const Uint32 opaque = format.Amask;
  const auto byteRow = [&](int y) {
    // The pixels are looked up at each call, so after the lock, before which SDL may not have set
    // them.
    return static_cast<std::uint8_t*>(screen.pixels) + std::ptrdiff_t{y} * screen.pitch;
  };
  const std::size_t rowBytes = static_cast<std::size_t>(area.w) * format.BytesPerPixel;

  if (SDL_MUSTLOCK(&screen)) SDL_LockSurface(&screen);
  // No row matches -1, so the first is always converted and never copied from above the area.
  int formerSource = -1;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const int source = sourceRows_[y - onScreen_.y];
    std::uint8_t* const target = byteRow(y) + std::ptrdiff_t{area.x} * format.BytesPerPixel;
    if (source == formerSource) {  // A row that shows the same row of the picture as the one above it.
      std::memcpy(target, target - screen.pitch, rowBytes);
      continue;
    }
    formerSource = source;
    const Pixel* const from = &picture.at(0, source);
    if (isFourBytes) {
      for (int x = 0; x < area.w; ++x) {
        const Pixel pixel = from[sourceColumns_[left + x]];
        convertedRow_[x] = static_cast<Uint32>(pixel.red) << format.Rshift |
                           static_cast<Uint32>(pixel.green) << format.Gshift |
                           static_cast<Uint32>(pixel.blue) << format.Bshift | opaque;
      }
      std::memcpy(target, convertedRow_.data(), rowBytes);
    } else {
      for (int x = 0; x < area.w; ++x) {
        row_[x] = from[sourceColumns_[left + x]];
        // Only the scratch row is made opaque; the picture keeps its own alpha.
        row_[x].alpha = 255;
      }
      SDL_ConvertPixels(area.w, 1, SDL_PIXELFORMAT_RGBA32, row_.data(), area.w * static_cast<int>(sizeof(Pixel)),
                        format.format, target, screen.pitch);
    }
  }
  if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
}

}  // namespace vormelind
