// The two ways in which the picture reaches a screen: through an SDL renderer, which on the graphics card enlarges it
// in one copy, or by the CPU straight into the screen's own pixels, of which only what changed is touched.
#pragma once

#include <optional>
#include <vector>

#include "platform/Viewport.h"
#include "platform/sdl/Enlargement.h"
#include "platform/sdl/Renderer.h"

namespace vormelind {

// The area of a screen that a viewport fills.
inline SDL_Rect areaOf(const Viewport& viewport) {
  const Size size = viewport.size();
  return {viewport.left, viewport.top, size.width, size.height};
}

// Draws the picture with an SDL renderer, which keeps a copy of it as a texture.
class TargetPresenter {
 public:
  explicit TargetPresenter(SDL_Renderer& target) : target_(target) {}

  // Brings the copy up to date with the picture that `renderer` painted last, all of it if `isWhole`, and draws it into
  // `viewport` with the bars round it. The target is then ready to be presented.
  void present(const Renderer& renderer, const Viewport& viewport, bool isWhole);
  // How many times the last `present` asked the target to draw, or to take pixels.
  int drawCalls() const { return drawCalls_; }

 private:
  SDL_Renderer& target_;
  SdlPointer<SDL_Texture, SDL_DestroyTexture> shown_;
  Size shownSize_;
  int drawCalls_ = 0;
};

// Enlarges the picture straight into a screen's pixels, as SDL's software renderer would, and touches only what the
// renderer changed.
class SurfacePresenter {
 public:
  // Brings `screen` up to date with the picture that `renderer` painted last, all of it and the bars if `isWhole`, in
  // the middle of the screen as a picture of `logical` pixels would lie. Returns the areas of the screen that changed.
  std::span<const SDL_Rect> present(const Renderer& renderer, Size logical, SDL_Surface& screen, bool isWhole);

 private:
  std::optional<Enlargement> enlargement_;
  std::vector<SDL_Rect> changed_;
};

}  // namespace vormelind
