// SDL's objects and failures in C++ terms.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "display/Bitmap.h"
#include "utils/Geometry.h"

namespace vormelind {

template <auto RELEASE>
struct Releaser {
  void operator()(auto* object) const { RELEASE(object); }
};

// Owns an object that SDL made, and gives it back through RELEASE.
template <typename T, auto RELEASE>
using SdlPointer = std::unique_ptr<T, Releaser<RELEASE>>;

// Returns `result` unless it is null or false; then throws what SDL has to say, after `failure`.
template <typename T>
T require(T result, const char* failure) {
  if (!result) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
  return result;
}

// A surface that borrows the pixels of `bitmap`.
inline SdlPointer<SDL_Surface, SDL_FreeSurface> surfaceOf(Bitmap& bitmap) {
  const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
  return SdlPointer<SDL_Surface, SDL_FreeSurface>(
      require(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, pitch,
                                                 SDL_PIXELFORMAT_RGBA32),
              "cannot make a surface"));
}

// A bitmap, and SDL's software renderer that draws into it.
struct Canvas {
  explicit Canvas(Size size)
      : pixels(size.width, size.height),
        surface(surfaceOf(pixels)),
        renderer(require(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw in software")) {}

  Bitmap pixels;
  SdlPointer<SDL_Surface, SDL_FreeSurface> surface;  // Borrows the pixels.
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

}  // namespace vormelind
