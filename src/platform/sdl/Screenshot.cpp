#include "platform/Screenshot.h"

#include "platform/sdl/Presenter.h"

namespace vormelind {

// The same picture, enlarged in the same way, as the window shows when it is painted in software.
Bitmap takeScreenshot(const Stage& stage, Size logical, Size screen) {
  Renderer renderer(logical);
  renderer.capture(stage, Viewport(logical, screen).scale);
  renderer.paint();
  Bitmap shot(screen.width, screen.height);
  const auto surface = surfaceOf(shot);
  SurfacePresenter().present(renderer, logical, *surface, true);
  return shot;
}

}  // namespace vormelind
