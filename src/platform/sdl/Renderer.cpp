#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <utility>

#include "utils/Log.h"

namespace vormelind {
namespace {

SDL_FPoint toFloats(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// Neighbours that share an edge must round it alike, though they reckon it differently.
Point snapped(Point point) {
  constexpr double HAIR = 1e-6;
  return {std::floor(point.x + 0.5 + HAIR), std::floor(point.y + 0.5 + HAIR)};
}

// Most screens need less, and the logo far less.
constexpr int FIRST_PAGE_HEIGHT = 256;

bool isWhole(double value) { return value == std::floor(value); }

// The same picture, made from the mirror image of its texture. SDL's software renderer mirrors a pixel off the mark.
DrawQuad ofMirrorImage(DrawQuad quad) {
  const double width = quad.texture->width;
  quad.source.x = width - quad.source.right();
  quad.transform = quad.transform * Transform{{-1, 0}, {0, 1}, {width, 0}};
  return quad;
}

void setColour(SDL_Renderer& renderer, Colour colour) {
  const Pixel pixel = Pixel::of(colour);
  SDL_SetRenderDrawColor(&renderer, pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

}  // namespace

Renderer::Renderer(Size logical) : logical_(logical) {
  pieces_.reserve(MOST_PIECES);
  cutPieces_.reserve(4 * MOST_PIECES);  // Each piece, cut, leaves at most four.
  changes_.reserve(MOST_CHANGES + 1);
}

bool Renderer::capture(const Stage& stage, double stageScale) {
  const bool isInDevicePixels = stage.isInDevicePixels();
  const Size size = isInDevicePixels ? stage.size : logical_;
  if (!easel_ || easel_->size() != size) {
    easel_.emplace(size, FIRST_PAGE_HEIGHT);
    isResized_ = true;
  }

  std::swap(triangles_, formerTriangles_);
  triangles_.background = stage.colour;
  stage.render(quads_);

  const double toPixels = isInDevicePixels ? 1 : 1 / stageScale;
  const Transform toPicture{{toPixels, 0}, {0, toPixels}, {0, 0}};
  const bool isPageFull = !buildTriangles(toPicture);
  if (isPageFull) {
    easel_->page->clear();
    // A page that cannot hold one frame's pictures gives way to a larger one.
    for (int height = easel_->page->height(); !buildTriangles(toPicture) && height < TexturePage::MOST_HEIGHT;) {
      height *= 2;
      easel_->page.emplace(*easel_->canvas.renderer, height);
      Log.Debug("the page of pictures grows to " + std::to_string(TexturePage::WIDTH) + " by " +
                std::to_string(height));
    }
  }
  // Once the page has been filled afresh, the same corners of it may hold other pictures.
  const bool changed = isResized_ || isPageFull || !isSamePicture();
  if (changed) isPainted_ = false;
  return changed;
}

void Renderer::paint() {
  drawCalls_ = 0;
  if (isPainted_) {
    changes_.clear();
    return;
  }
  const Bitmap& pixels = picture();
  // A picture in device pixels is shown only for a few seconds, and is too large to keep twice.
  const bool isCompared = !isResized_ && pixels.width == logical_.width && pixels.height == logical_.height;
  if (isCompared) former_.pixels.assign(pixels.pixels.begin(), pixels.pixels.end());

  SDL_Renderer& painter = *easel_->canvas.renderer;
  setColour(painter, triangles_.background);
  SDL_RenderClear(&painter);
  ++drawCalls_;
  const std::size_t opaque = triangles_.opaqueVertices;
  drawTriangles(0, opaque, SDL_BLENDMODE_NONE);
  drawTriangles(opaque, triangles_.vertices.size() - opaque, SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(&painter);
  isPainted_ = true;

  if (isCompared) {
    noteChanges();
  } else {
    former_ = Bitmap(logical_.width, logical_.height);
    changes_.assign(1, {0, 0, pixels.width, pixels.height});
  }
  isResized_ = false;
}

// The rows that differ from the picture before, each as wide as its changes, gathered into a few rectangles.
void Renderer::noteChanges() {
  // Rectangles this few rows apart cost less sent as one.
  constexpr int NEAR = 4;
  const Bitmap& now = picture();
  changes_.clear();
  for (int row = 0; row < now.height; ++row) {
    const Pixel* const line = &now.at(0, row);
    const Pixel* const formerLine = &former_.at(0, row);
    int left = 0;
    while (left < now.width && line[left] == formerLine[left]) ++left;
    if (left == now.width) continue;
    int right = now.width;
    while (line[right - 1] == formerLine[right - 1]) --right;
    SDL_Rect changed{left, row, right - left, 1};
    if (!changes_.empty() && row - (changes_.back().y + changes_.back().h) < NEAR) {
      SDL_UnionRect(&changes_.back(), &changed, &changed);
      changes_.back() = changed;
    } else {
      changes_.push_back(changed);
    }
    if (changes_.size() > MOST_CHANGES) {  // Then the last two are sent as one.
      SDL_Rect& last = changes_[changes_.size() - 2];
      SDL_UnionRect(&last, &changes_.back(), &last);
      changes_.pop_back();
    }
  }
}

// False if the page ran out of room.
bool Renderer::buildTriangles(const Transform& toPicture) {
  laid_.clear();
  for (const DrawQuad& quad : quads_) {
    const bool mirrored = quad.transform.xAxis.x < 0;
    const auto onPage = easel_->page->place(*quad.texture, mirrored);
    if (!onPage) return false;
    laid_.push_back(lay(mirrored ? ofMirrorImage(quad) : quad, toPicture, *onPage));
  }

  triangles_.vertices.clear();
  triangles_.opaqueVertices = 0;
  bool isBeneath = true;  // Whether every quad so far has been opaque.
  for (std::size_t index = 0; index < laid_.size(); ++index) {
    addTriangles(index);
    isBeneath = isBeneath && laid_[index].onPage.isOpaque && laid_[index].quad.alpha >= 1;
    if (isBeneath) triangles_.opaqueVertices = triangles_.vertices.size();
  }
  return true;
}

// An upright quad is laid on whole pixels of the picture. No pixel's centre then falls on an edge, whatever the scale,
// and so there is neither a seam between tiles nor a sample from outside the quad's own texels.
Renderer::Laid Renderer::lay(const DrawQuad& quad, const Transform& toPicture, const TexturePage::Placement& onPage) {
  Laid laid{.quad = quad, .onPage = onPage, .transform = toPicture * quad.transform};
  if (!laid.transform.isUpright()) return laid;
  const Rect& source = quad.source;
  laid.start = snapped(laid.transform.apply({source.x, source.y}));
  const Point end = snapped(laid.transform.apply({source.right(), source.bottom()}));
  laid.step = {(end.x - laid.start.x) / source.width, (end.y - laid.start.y) / source.height};
  laid.isOnGrid = isWhole(laid.step.x) && isWhole(laid.step.y) && laid.step.x != 0 && laid.step.y != 0 &&
                  isWhole(source.x) && isWhole(source.y) && isWhole(source.width) && isWhole(source.height);
  if (laid.isOnGrid && quad.alpha >= 1) laid.cover = laid.onPicture(source.intersection(onPage.solid));
  return laid;
}

// Where texels of an upright quad fall on the picture.
Point Renderer::Laid::onPicture(Point texel) const {
  return {start.x + (texel.x - quad.source.x) * step.x, start.y + (texel.y - quad.source.y) * step.y};
}

Rect Renderer::Laid::onPicture(const Rect& texels) const {
  if (texels.isEmpty()) return {};
  const Point one = onPicture(Point{texels.x, texels.y});
  const Point other = onPicture(Point{texels.right(), texels.bottom()});
  return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x), std::abs(other.y - one.y)};
}

// The whole texels that lie within `area` of the picture.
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
  const Point toPage{1.0 / TexturePage::WIDTH, 1.0 / easel_->page->height()};
  const auto onPage = [&](Point texel) {
    return SDL_FPoint{static_cast<float>(texel.x * toPage.x), static_cast<float>(texel.y * toPage.y)};
  };
  const auto addCorners = [&](const Rect& texels, const auto& toPosition) {
    const Point corners[] = {{texels.x, texels.y},
                             {texels.right(), texels.y},
                             {texels.right(), texels.bottom()},
                             {texels.x, texels.bottom()}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      triangles_.vertices.push_back(
          {toFloats(toPosition(corners[corner])), colour, onPage(laid.onPage.corner + corners[corner])});
    }
  };

  const Rect shown = source.intersection(laid.onPage.visible);
  if (shown.isEmpty()) return;
  if (!laid.transform.isUpright()) {
    addCorners(source, [&](Point texel) { return laid.transform.apply(texel); });
    return;
  }
  const auto onPicture = [&](Point texel) { return laid.onPicture(texel); };
  if (!laid.isOnGrid) {
    addCorners(source, onPicture);
    return;
  }

  pieces_.assign(1, shown);
  const Rect area = laid.onPicture(shown);
  for (std::size_t above = index + 1; above < laid_.size() && !pieces_.empty(); ++above) {
    if (!laid_[above].cover.intersects(area)) continue;
    const Rect hidden = laid.texelsWithin(laid_[above].cover);
    if (hidden.isEmpty()) continue;
    if (!cutAway(hidden)) break;
  }
  for (const Rect& piece : pieces_) addCorners(piece, onPicture);
}

// Takes `hidden` out of the pieces. False, and nothing done, if that would leave too many of them.
bool Renderer::cutAway(const Rect& hidden) {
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

bool Renderer::isSamePicture() const {
  const auto isSame = [](const SDL_Vertex& one, const SDL_Vertex& other) {
    return one.position.x == other.position.x && one.position.y == other.position.y && one.color.r == other.color.r &&
           one.color.g == other.color.g && one.color.b == other.color.b && one.color.a == other.color.a &&
           one.tex_coord.x == other.tex_coord.x && one.tex_coord.y == other.tex_coord.y;
  };
  return triangles_.background == formerTriangles_.background &&
         triangles_.opaqueVertices == formerTriangles_.opaqueVertices &&
         std::ranges::equal(triangles_.vertices, formerTriangles_.vertices, isSame);
}

void Renderer::drawTriangles(std::size_t first, std::size_t count, SDL_BlendMode blending) {
  if (count == 0) return;
  SDL_Texture* const page = easel_->page->handle();
  SDL_SetTextureBlendMode(page, blending);
  SDL_RenderGeometry(easel_->canvas.renderer.get(), page, triangles_.vertices.data() + first, static_cast<int>(count),
                     nullptr, 0);
  ++drawCalls_;
}

}  // namespace vormelind
