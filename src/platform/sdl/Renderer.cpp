#include "platform/sdl/Renderer.h"

#include "BuildSettings.h"

namespace vormelind {
namespace {

SDL_FPoint toFloats(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// Neighbours that share an edge must round it alike, though they reckon it differently.
Point snapped(Point point) {
  constexpr double HAIR = 1e-6;
  return {std::floor(point.x + 0.5 + HAIR), std::floor(point.y + 0.5 + HAIR)};
}

// The same picture, made from the mirror image of its texture. SDL's software renderer mirrors a pixel off the mark.
DrawQuad ofMirrorImage(DrawQuad quad) {
  const double width = quad.texture->width;
  quad.source.x = width - quad.source.right();
  quad.transform = quad.transform * Transform{{-1, 0}, {0, 1}, {width, 0}};
  return quad;
}

}  // namespace

bool Renderer::capture(const Stage& stage) {
  background_ = stage.colour;
  std::swap(quads_, formerQuads_);
  stage.render(quads_);

  bool changed = quads_ != formerQuads_;
  serials_.resize(quads_.size());
  for (std::size_t index = 0; index < quads_.size(); ++index) {
    changed |= serials_[index] != quads_[index].texture->serial;
    serials_[index] = quads_[index].texture->serial;
  }
  return changed;
}

void Renderer::draw(const Viewport& viewport, double zoom) {
  if (!buildTriangles(viewport, zoom)) {
    page_.clear();
    buildTriangles(viewport, zoom);
  }

  const SDL_Rect picture{viewport.left, viewport.top, viewport.size().width, viewport.size().height};
  SDL_RenderSetClipRect(&target_, nullptr);
  setColour(BuildSettings::BARS_COLOUR);
  SDL_RenderClear(&target_);
  SDL_RenderSetClipRect(&target_, &picture);
  setColour(background_);
  SDL_RenderFillRect(&target_, &picture);
  SDL_RenderGeometry(&target_, page_.handle(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// False if the page ran out of room.
bool Renderer::buildTriangles(const Viewport& viewport, double zoom) {
  const Transform toScreen{
      {zoom, 0}, {0, zoom}, {static_cast<double>(viewport.left), static_cast<double>(viewport.top)}};
  vertices_.clear();
  for (const DrawQuad& quad : quads_) {
    const bool mirrored = quad.transform.xAxis.x < 0;
    const auto onPage = page_.place(*quad.texture, mirrored);
    if (!onPage) return false;
    addTriangles(mirrored ? ofMirrorImage(quad) : quad, toScreen, *onPage);
  }
  return true;
}

// An upright quad is laid on whole device pixels. No pixel's centre then falls on an edge, whatever the scale, and so
// there is neither a seam between tiles nor a sample from outside the picture.
void Renderer::addTriangles(const DrawQuad& quad, const Transform& toScreen, Point onPage) {
  const Pixel tint = Pixel::of(quad.tint, static_cast<std::uint8_t>(roundHalfUp(std::min(quad.alpha, 1.0) * 255)));
  const Transform transform = toScreen * quad.transform;
  const Rect& source = quad.source;
  const Point corners[] = {
      {source.x, source.y}, {source.right(), source.y}, {source.right(), source.bottom()}, {source.x, source.bottom()}};
  for (const int index : {0, 1, 2, 0, 2, 3}) {
    const Point position = transform.apply(corners[index]);
    vertices_.push_back({toFloats(transform.isUpright() ? snapped(position) : position),
                         {tint.red, tint.green, tint.blue, tint.alpha},
                         toFloats((onPage + corners[index]) * (1.0 / TexturePage::SIDE))});
  }
}

void Renderer::setColour(Colour colour) {
  const Pixel pixel = Pixel::of(colour);
  SDL_SetRenderDrawColor(&target_, pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

}  // namespace vormelind
