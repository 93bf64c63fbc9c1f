#include "platform/Screenshot.h"

#include "platform/sdl/Renderer.h"

namespace vormelind {

Bitmap takeScreenshot(const Stage& stage, Size logical, Size screen) {
  constexpr const char* FAILURE = "cannot draw in software";
  Bitmap shot(screen.width, screen.height);
  const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
      require(SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 32,
                                                 shot.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
              FAILURE));
  const SdlPointer<SDL_Renderer, SDL_DestroyRenderer> target(
      require(SDL_CreateSoftwareRenderer(surface.get()), FAILURE));

  Renderer renderer(*target);
  renderer.capture(stage);
  renderer.draw({logical, screen}, 1);
  SDL_RenderFlush(target.get());
  for (Pixel& pixel : shot.pixels) pixel.alpha = 255;
  return shot;
}

}  // namespace vormelind
