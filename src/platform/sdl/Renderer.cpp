#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <utility>

#include "BuildSettings.h"

namespace vormelind {
namespace {

SDL_FPoint toFloats(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// Neighbours that share an edge must round it alike, though they reckon it differently.
Point snapped(Point point) {
  constexpr double HAIR = 1e-6;
  return {std::floor(point.x + 0.5 + HAIR), std::floor(point.y + 0.5 + HAIR)};
}

bool isWhole(double value) { return value == std::floor(value); }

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
  std::swap(serials_, formerSerials_);
  stage.render(quads_);

  serials_.resize(quads_.size());
  for (std::size_t index = 0; index < quads_.size(); ++index) serials_[index] = quads_[index].texture->serial;
  return quads_ != formerQuads_ || serials_ != formerSerials_;
}

void Renderer::draw(const Viewport& viewport, double zoom) {
  const Transform toScreen{
      {zoom, 0}, {0, zoom}, {static_cast<double>(viewport.left), static_cast<double>(viewport.top)}};
  if (!buildTriangles(toScreen)) {
    page_.clear();
    buildTriangles(toScreen);
  }

  Size output;
  SDL_GetRendererOutputSize(&target_, &output.width, &output.height);
  const SDL_Rect picture{viewport.left, viewport.top, viewport.size().width, viewport.size().height};
  drawCalls_ = 0;
  isMended_ = false;
  if (!keepsPicture_) return paintWhole(picture, output);

  // Painting into the kept picture costs a copy of the whole more, which pays only when little changes. A picture
  // that changes much is painted straight into the target, and the kept one is filled again once changes are small.
  findPatches(toScreen, picture, viewport.scale * zoom);
  long changed = 0;
  for (const SDL_Rect& patch : patches_) changed += static_cast<long>(patch.w) * patch.h;
  const bool isSmallChange = changed <= static_cast<long>(picture.w) * picture.h / 2;
  const bool isKeptUsable = kept_ && keptSize_ == output && keptToScreen_ == toScreen;
  const bool wasSmallChange = std::exchange(wasSmallChange_, isSmallChange);
  if (!isSmallChange || (!isKeptUsable && !wasSmallChange)) {
    keptToScreen_.reset();
    return paintWhole(picture, output);
  }

  if (!kept_ || keptSize_ != output) {
    kept_.reset(require(
        SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, output.width, output.height),
        "cannot make a texture"));
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    keptSize_ = output;
  }
  SDL_SetRenderTarget(&target_, kept_.get());
  if (isKeptUsable) {
    for (const SDL_Rect& patch : patches_) paintPatch(patch);
    isMended_ = true;
  } else {
    paintWhole(picture, output);
    keptToScreen_ = toScreen;
  }
  SDL_SetRenderTarget(&target_, nullptr);
  SDL_RenderSetClipRect(&target_, nullptr);
  SDL_RenderCopy(&target_, kept_.get(), nullptr, nullptr);
  ++drawCalls_;
}

// False if the page ran out of room.
bool Renderer::buildTriangles(const Transform& toScreen) {
  laid_.clear();
  for (const DrawQuad& quad : quads_) {
    const bool mirrored = quad.transform.xAxis.x < 0;
    const auto onPage = page_.place(*quad.texture, mirrored);
    if (!onPage) return false;
    laid_.push_back(lay(mirrored ? ofMirrorImage(quad) : quad, toScreen, *onPage));
  }

  vertices_.clear();
  opaqueVertices_ = 0;
  bool isBeneath = true;  // Whether every quad so far has been opaque.
  for (std::size_t index = 0; index < laid_.size(); ++index) {
    addTriangles(index);
    isBeneath = isBeneath && laid_[index].onPage.isOpaque && laid_[index].quad.alpha >= 1;
    if (isBeneath) opaqueVertices_ = vertices_.size();
  }
  return true;
}

// An upright quad is laid on whole device pixels. No pixel's centre then falls on an edge, whatever the scale, and so
// there is neither a seam between tiles nor a sample from outside the picture.
Renderer::Laid Renderer::lay(const DrawQuad& quad, const Transform& toScreen, const TexturePage::Placement& onPage) {
  Laid laid{.quad = quad, .onPage = onPage, .transform = toScreen * quad.transform};
  if (!laid.transform.isUpright()) return laid;
  const Rect& source = quad.source;
  laid.start = snapped(laid.transform.apply({source.x, source.y}));
  const Point end = snapped(laid.transform.apply({source.right(), source.bottom()}));
  laid.step = {(end.x - laid.start.x) / source.width, (end.y - laid.start.y) / source.height};
  laid.isOnGrid = isWhole(laid.step.x) && isWhole(laid.step.y) && laid.step.x != 0 && laid.step.y != 0 &&
                  isWhole(source.x) && isWhole(source.y) && isWhole(source.width) && isWhole(source.height);
  if (laid.isOnGrid && quad.alpha >= 1) laid.cover = laid.onScreen(source.intersection(onPage.solid));
  return laid;
}

// Where texels of an upright quad fall on the screen.
Point Renderer::Laid::onScreen(Point texel) const {
  return {start.x + (texel.x - quad.source.x) * step.x, start.y + (texel.y - quad.source.y) * step.y};
}

Rect Renderer::Laid::onScreen(const Rect& texels) const {
  if (texels.isEmpty()) return {};
  const Point one = onScreen(Point{texels.x, texels.y});
  const Point other = onScreen(Point{texels.right(), texels.bottom()});
  return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x), std::abs(other.y - one.y)};
}

// The whole texels that lie within `area` of the screen.
Rect Renderer::Laid::texelsWithin(const Rect& area) const {
  const auto texel = [](double position, double first, double origin, double size) {
    return first + (position - origin) / size;
  };
  const double left = texel(area.x, quad.source.x, start.x, step.x);
  const double right = texel(area.right(), quad.source.x, start.x, step.x);
  const double top = texel(area.y, quad.source.y, start.y, step.y);
  const double bottom = texel(area.bottom(), quad.source.y, start.y, step.y);
  const double x = std::ceil(std::min(left, right));
  const double y = std::ceil(std::min(top, bottom));
  return {x, y, std::floor(std::max(left, right)) - x, std::floor(std::max(top, bottom)) - y};
}

// Only the part of a quad that shows is drawn: neither its transparent margins, nor what an opaque quad above it
// hides. Each part is cut from the same mapping of texels to pixels, and where that mapping does not give each texel
// whole pixels the quad is drawn whole, so that the picture is the same at a fraction of the cost.
void Renderer::addTriangles(std::size_t index) {
  const Laid& laid = laid_[index];
  const Rect& source = laid.quad.source;
  const Pixel tint =
      Pixel::of(laid.quad.tint, static_cast<std::uint8_t>(roundHalfUp(std::min(laid.quad.alpha, 1.0) * 255)));
  const SDL_Color colour{tint.red, tint.green, tint.blue, tint.alpha};
  const auto addCorners = [&](const Rect& texels, const auto& toPosition) {
    const Point corners[] = {{texels.x, texels.y},
                             {texels.right(), texels.y},
                             {texels.right(), texels.bottom()},
                             {texels.x, texels.bottom()}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      vertices_.push_back({toFloats(toPosition(corners[corner])), colour,
                           toFloats((laid.onPage.corner + corners[corner]) * (1.0 / TexturePage::SIDE))});
    }
  };

  const Rect shown = source.intersection(laid.onPage.visible);
  if (shown.isEmpty()) return;
  if (!laid.transform.isUpright()) {
    addCorners(source, [&](Point texel) { return laid.transform.apply(texel); });
    return;
  }
  const auto onScreen = [&](Point texel) { return laid.onScreen(texel); };
  if (!laid.isOnGrid) {
    addCorners(source, onScreen);
    return;
  }

  pieces_.assign(1, shown);
  const Rect area = laid.onScreen(shown);
  for (std::size_t above = index + 1; above < laid_.size() && !pieces_.empty(); ++above) {
    if (!laid_[above].cover.intersects(area)) continue;
    const Rect hidden = laid.texelsWithin(laid_[above].cover);
    if (hidden.isEmpty()) continue;
    if (!cutAway(hidden)) break;
  }
  for (const Rect& piece : pieces_) addCorners(piece, onScreen);
}

// Takes `hidden` out of the pieces. False, and nothing done, if that would leave too many of them.
bool Renderer::cutAway(const Rect& hidden) {
  constexpr std::size_t MOST_PIECES = 12;
  cutPieces_.clear();
  for (const Rect& piece : pieces_) {
    const Rect common = piece.intersection(hidden);
    if (common.isEmpty()) {
      cutPieces_.push_back(piece);
      continue;
    }
    // Above and below the hidden part, as wide as the piece; then beside it.
    const Rect around[] = {{piece.x, piece.y, piece.width, common.y - piece.y},
                           {piece.x, common.bottom(), piece.width, piece.bottom() - common.bottom()},
                           {piece.x, common.y, common.x - piece.x, common.height},
                           {common.right(), common.y, piece.right() - common.right(), common.height}};
    for (const Rect& part : around) {
      if (!part.isEmpty()) cutPieces_.push_back(part);
    }
  }
  if (cutPieces_.size() > MOST_PIECES) return false;
  std::swap(pieces_, cutPieces_);
  return true;
}

// The parts of the picture where the quads differ from those of the last frame, in as few patches as are allowed.
void Renderer::findPatches(const Transform& toScreen, const SDL_Rect& picture, double logicalPixel) {
  patches_.clear();
  // A patch runs along the edges of the logical pixels where they lie on whole pixels, for a renderer that copies
  // an upright picture cut by the patch as if it began there.
  const int grid = isWhole(logicalPixel) ? static_cast<int>(logicalPixel) : 1;
  const auto onGrid = [&](double position, int origin, bool isLater) {
    const double lines = (position - origin) / grid;
    return origin + grid * static_cast<int>(isLater ? std::ceil(lines) : std::floor(lines));
  };
  const auto addChange = [&](const DrawQuad& quad) {
    // A pixel either way, for the rounding of the edges to whole pixels.
    const Rect bounds = (toScreen * quad.transform).bounds(quad.source);
    const int left = std::max(onGrid(bounds.x - 1, picture.x, false), picture.x);
    const int top = std::max(onGrid(bounds.y - 1, picture.y, false), picture.y);
    const int right = std::min(onGrid(bounds.right() + 1, picture.x, true), picture.x + picture.w);
    const int bottom = std::min(onGrid(bounds.bottom() + 1, picture.y, true), picture.y + picture.h);
    if (left < right && top < bottom) patches_.push_back({left, top, right - left, bottom - top});
  };
  const auto isSame = [&](std::size_t former, std::size_t index) {
    return formerQuads_[former] == quads_[index] && formerSerials_[former] == serials_[index];
  };

  // What lies before and after the quads that were added, removed or changed.
  const std::size_t shorter = std::min(quads_.size(), formerQuads_.size());
  std::size_t before = 0;
  while (before < shorter && isSame(before, before)) ++before;
  std::size_t after = 0;
  while (after < shorter - before && isSame(formerQuads_.size() - 1 - after, quads_.size() - 1 - after)) ++after;
  if (quads_.size() == formerQuads_.size()) {
    for (std::size_t index = before; index < quads_.size() - after; ++index) {
      if (isSame(index, index)) continue;
      addChange(formerQuads_[index]);
      addChange(quads_[index]);
    }
  } else {
    for (std::size_t index = before; index < formerQuads_.size() - after; ++index) addChange(formerQuads_[index]);
    for (std::size_t index = before; index < quads_.size() - after; ++index) addChange(quads_[index]);
  }

  // Patches that overlap become one, and then each with its neighbour across the screen that wastes the least room,
  // until few enough are left.
  const auto area = [](const SDL_Rect& rect) { return static_cast<long>(rect.w) * rect.h; };
  const auto joined = [](const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both;
    SDL_UnionRect(&one, &other, &both);
    return both;
  };
  std::sort(patches_.begin(), patches_.end(),
            [](const SDL_Rect& one, const SDL_Rect& other) { return one.x < other.x; });
  std::size_t count = 0;
  for (const SDL_Rect& patch : patches_) {
    if (count > 0 && SDL_HasIntersection(&patches_[count - 1], &patch)) {
      patches_[count - 1] = joined(patches_[count - 1], patch);
    } else {
      patches_[count++] = patch;
    }
  }
  patches_.resize(count);
  while (patches_.size() > MOST_PATCHES) {
    std::size_t best = 0;
    long leastWaste = 0;
    for (std::size_t index = 0; index + 1 < patches_.size(); ++index) {
      const long waste =
          area(joined(patches_[index], patches_[index + 1])) - area(patches_[index]) - area(patches_[index + 1]);
      if (index == 0 || waste < leastWaste) {
        best = index;
        leastWaste = waste;
      }
    }
    patches_[best] = joined(patches_[best], patches_[best + 1]);
    patches_.erase(patches_.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
}

void Renderer::paintWhole(const SDL_Rect& picture, Size output) {
  // When the picture fills the target there are no bars, and clearing paints the background instead.
  const bool hasBars = picture.x > 0 || picture.y > 0 || picture.w < output.width || picture.h < output.height;
  SDL_RenderSetClipRect(&target_, nullptr);
  setColour(hasBars ? BuildSettings::BARS_COLOUR : background_);
  SDL_RenderClear(&target_);
  ++drawCalls_;
  SDL_RenderSetClipRect(&target_, &picture);
  if (hasBars) {
    setColour(background_);
    SDL_RenderFillRect(&target_, &picture);
    ++drawCalls_;
  }
  paintTriangles();
}

void Renderer::paintPatch(const SDL_Rect& patch) {
  SDL_RenderSetClipRect(&target_, &patch);
  setColour(background_);
  SDL_RenderFillRect(&target_, &patch);
  ++drawCalls_;
  paintTriangles();
}

void Renderer::paintTriangles() {
  drawTriangles(0, opaqueVertices_, SDL_BLENDMODE_NONE);
  drawTriangles(opaqueVertices_, vertices_.size() - opaqueVertices_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawTriangles(std::size_t first, std::size_t count, SDL_BlendMode blending) {
  if (count == 0) return;
  SDL_SetTextureBlendMode(page_.handle(), blending);
  SDL_RenderGeometry(&target_, page_.handle(), vertices_.data() + first, static_cast<int>(count), nullptr, 0);
  ++drawCalls_;
}

void Renderer::setColour(Colour colour) {
  const Pixel pixel = Pixel::of(colour);
  SDL_SetRenderDrawColor(&target_, pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

}  // namespace vormelind
