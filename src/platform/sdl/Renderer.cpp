#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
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

bool isSameVertex(const SDL_Vertex& one, const SDL_Vertex& other) {
  return one.position.x == other.position.x && one.position.y == other.position.y && one.color.r == other.color.r &&
         one.color.g == other.color.g && one.color.b == other.color.b && one.color.a == other.color.a &&
         one.tex_coord.x == other.tex_coord.x && one.tex_coord.y == other.tex_coord.y;
}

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
  std::swap(triangles_, formerTriangles_);
  triangles_.background = stage.colour;
  stage.render(quads_);
  const double toPixels = isInDevicePixels ? 1 : 1 / stageScale;
  const Transform toPicture{{toPixels, 0}, {0, toPixels}, {0, 0}};

  // Before anything shows on it, as when the game starts, the picture needs no pixels of its own.
  const bool wasFlat = std::exchange(isFlat_, isFlat(toPicture, size));
  if (size_ != size || wasFlat != isFlat_) isResized_ = true;
  size_ = size;
  if (isFlat_) {
    const bool changed = isResized_ || triangles_.background != formerTriangles_.background;
    if (changed) isPainted_ = false;
    return changed;
  }
  if (!easel_ || easel_->size() != size) {
    easel_.emplace(size, FIRST_PAGE_HEIGHT);
    isResized_ = true;
  }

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
  if (isFlat_) {
    changes_.assign(1, {0, 0, size_.width, size_.height});
    isPainted_ = true;
    isResized_ = false;
    return;
  }
  const Bitmap& pixels = picture();
  // A picture in device pixels is shown only for a few seconds, and is too large to keep twice.
  const bool isLogical = pixels.width == logical_.width && pixels.height == logical_.height;
  const bool isCompared = !isResized_ && isLogical;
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

  const bool isSameShape = triangles_.background == formerTriangles_.background &&
                           triangles_.opaqueVertices == formerTriangles_.opaqueVertices &&
                           triangles_.vertices.size() == formerTriangles_.vertices.size();
  if (isCompared) {
    noteChanges();
  } else if (!isResized_ && isSameShape) {
    noteMovedTriangles();
  } else {
    changes_.assign(1, {0, 0, pixels.width, pixels.height});
  }
  if (isResized_ && isLogical) former_ = Bitmap(pixels.width, pixels.height);
  isResized_ = false;
}

// Where the triangles differ from those before, which are as many: all that can have changed.
void Renderer::noteMovedTriangles() {
  const std::vector<SDL_Vertex>& now = triangles_.vertices;
  const std::vector<SDL_Vertex>& before = formerTriangles_.vertices;
  Rect moved;
  bool isAny = false;
  for (std::size_t first = 0; first < now.size(); first += 3) {
    if (std::equal(&now[first], &now[first] + 3, &before[first], isSameVertex)) continue;
    for (const auto* vertices : {&now, &before}) {
      for (std::size_t corner = first; corner < first + 3; ++corner) {
        const SDL_FPoint at = (*vertices)[corner].position;
        const Rect point{at.x, at.y, 0, 0};
        moved = isAny ? moved.joinedWith(point) : point;
        isAny = true;
      }
    }
  }
  changes_.clear();
  if (!isAny) return;
  // A pixel whose centre a triangle's edge only nears is taken too.
  const Bitmap& pixels = picture();
  const int left = std::max(static_cast<int>(std::floor(moved.x)) - 1, 0);
  const int top = std::max(static_cast<int>(std::floor(moved.y)) - 1, 0);
  const int right = std::min(static_cast<int>(std::ceil(moved.right())) + 1, pixels.width);
  const int bottom = std::min(static_cast<int>(std::ceil(moved.bottom())) + 1, pixels.height);
  if (right > left && bottom > top) changes_.push_back({left, top, right - left, bottom - top});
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

// Whether the quads show no more than one flat colour over the whole picture; then that is the background.
bool Renderer::isFlat(const Transform& toPicture, Size size) {
  triangles_.vertices.clear();
  triangles_.opaqueVertices = 0;
  if (quads_.empty()) return true;
  const DrawQuad& quad = quads_.front();
  if (quads_.size() > 1 || quad.texture != &Texture::white()) return false;
  const Rect one{0, 0, 1, 1};
  const Rect whole{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  if (lay(quad, toPicture, {.visible = one, .solid = one, .isOpaque = true}).cover.intersection(whole) != whole) {
    return false;
  }
  triangles_.background = quad.tint;
  return true;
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
  std::size_t index = 0;
  // A flat colour beneath everything, as large as the picture, is painted as its background: at a fraction of the cost.
  const Rect whole{0, 0, static_cast<double>(size_.width), static_cast<double>(size_.height)};
  if (!laid_.empty() && laid_[0].quad.texture == &Texture::white() && laid_[0].cover.intersection(whole) == whole) {
    triangles_.background = laid_[0].quad.tint;
    index = 1;
  }
  for (; index < laid_.size(); ++index) {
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
  return triangles_.background == formerTriangles_.background &&
         triangles_.opaqueVertices == formerTriangles_.opaqueVertices &&
         std::ranges::equal(triangles_.vertices, formerTriangles_.vertices, isSameVertex);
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
