#include "platform/Screenshot.h"

#include <utility>

#include "platform/sdl/Renderer.h"

namespace vormelind {

Bitmap takeScreenshot(const Stage& stage, Size logical, Size screen) {
  Canvas shot(screen);
  const Viewport viewport(logical, screen);
  Renderer renderer(*shot.renderer, logical);
  renderer.capture(stage, viewport.scale);
  renderer.draw(viewport);
  SDL_RenderFlush(shot.renderer.get());
  for (Pixel& pixel : shot.pixels.pixels) pixel.alpha = 255;
  return std::move(shot.pixels);
}

}  // namespace vormelind
