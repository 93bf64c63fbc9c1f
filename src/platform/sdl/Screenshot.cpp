#include "platform/Screenshot.h"

#include "platform/sdl/Renderer.h"

namespace vormelind {

Bitmap takeScreenshot(const Stage& stage, Size logical, Size screen) {
  Bitmap shot(screen.width, screen.height);
  const auto surface = surfaceOf(shot);
  const SdlPointer<SDL_Renderer, SDL_DestroyRenderer> target(
      require(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw in software"));

  const Viewport viewport(logical, screen);
  Renderer renderer(*target, logical);
  renderer.capture(stage, viewport.scale);
  renderer.draw(viewport);
  SDL_RenderFlush(target.get());
  for (Pixel& pixel : shot.pixels) pixel.alpha = 255;
  return shot;
}

}  // namespace vormelind
