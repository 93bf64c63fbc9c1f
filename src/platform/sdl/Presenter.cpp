/*
 * Shows the renderer's picture in its area of the screen, with bars round it. Both presenters draw
 * a flat colour as a plain rectangle, and otherwise carry over only the renderer's changes, unless
 * the whole is asked for or their own texture or enlargement had to be made anew. They rely on the
 * renderer having painted first.
 */
#include "platform/sdl/Presenter.h"

#include "BuildSettings.h"

namespace vormelind {
namespace {

constexpr Pixel BARS = Pixel::of(BuildSettings::BARS_COLOUR);

SDL_Rect wholeOf(const Bitmap& picture) { return {0, 0, picture.width, picture.height}; }

bool operator==(const SDL_Rect& one, const SDL_Rect& other) { return SDL_RectEquals(&one, &other); }

}  // namespace

void TargetPresenter::present(const Renderer& renderer, const Viewport& viewport, bool isWhole) {
  drawCalls_ = 0;
  const SDL_Rect area = areaOf(viewport);
  Size output;
  SDL_GetRendererOutputSize(&target_, &output.width, &output.height);
  if (area.x > 0 || area.y > 0 || area.w < output.width || area.h < output.height) {
    SDL_SetRenderDrawColor(&target_, BARS.red, BARS.green, BARS.blue, BARS.alpha);
    SDL_RenderClear(&target_);
    ++drawCalls_;
  }
  // The texture is left stale here. When the picture stops being flat, the renderer reports all of
  // it as changed, which refreshes it.
  if (const auto colour = renderer.flatColour()) {
    const Pixel flat = Pixel::of(*colour);
    SDL_SetRenderDrawColor(&target_, flat.red, flat.green, flat.blue, flat.alpha);
    SDL_RenderFillRect(&target_, &area);
    ++drawCalls_;
    return;
  }

  const Bitmap& picture = renderer.picture();
  const Size size = renderer.size();
  if (!shown_ || shownSize_ != size) {
    shown_.reset(require(
        SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
        "cannot make a texture"));
    SDL_SetTextureBlendMode(shown_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(shown_.get(), SDL_ScaleModeNearest);
    shownSize_ = size;
    isWhole = true;
  }

  // What changed goes up in one piece, the smallest that holds it all.
  SDL_Rect sent{};
  if (isWhole) {
    sent = wholeOf(picture);
  } else {
    // An empty rectangle adds nothing to a union. Changes of {10, 20, 5, 1} and {40, 50, 10, 2}
    // give {10, 20, 40, 32}.
    for (const SDL_Rect& changed : renderer.changes()) SDL_UnionRect(&sent, &changed, &sent);
  }
  if (!SDL_RectEmpty(&sent)) {
    // The pitch is that of the whole picture, even for a part, since the rows sent lie that far
    // apart in memory.
    SDL_UpdateTexture(shown_.get(), &sent, &picture.at(sent.x, sent.y),
                      picture.width * static_cast<int>(sizeof(Pixel)));
    ++drawCalls_;
  }

  SDL_RenderCopy(&target_, shown_.get(), nullptr, &area);
  ++drawCalls_;
}

std::span<const SDL_Rect> SurfacePresenter::present(const Renderer& renderer, Size logical, SDL_Surface& screen,
                                                    bool isWhole) {
  const Size size = renderer.size();
  const SDL_Rect area = areaOf(Viewport(logical, {screen.w, screen.h}));
  // After a change of size or place, what the screen still holds lies in the wrong spot, so bars
  // and picture are both redone.
  if (!enlargement_ || enlargement_->picture() != size || !(enlargement_->onScreen() == area)) {
    enlargement_.emplace(size, area);
    isWhole = true;
  }

  // The span returned looks into this vector, so it holds only until the next call.
  changed_.clear();
  if (isWhole) SDL_FillRect(&screen, nullptr, SDL_MapRGB(screen.format, BARS.red, BARS.green, BARS.blue));
  if (const auto colour = renderer.flatColour()) {
    const Pixel flat = Pixel::of(*colour);
    SDL_FillRect(&screen, &area, SDL_MapRGB(screen.format, flat.red, flat.green, flat.blue));
    // The bars were filled too if `isWhole`, so then the whole screen is reported.
    changed_.push_back(isWhole ? SDL_Rect{0, 0, screen.w, screen.h} : area);
    return changed_;
  }
  const Bitmap& picture = renderer.picture();
  if (isWhole) {
    enlargement_->copy(picture, wholeOf(picture), screen);
    changed_.push_back({0, 0, screen.w, screen.h});
    return changed_;
  }
  for (const SDL_Rect& changed : renderer.changes()) {
    enlargement_->copy(picture, changed, screen);
    changed_.push_back(enlargement_->shown(changed));
  }
  return changed_;
}

}  // namespace vormelind
