/*
 * Paints quads in software into a bitmap. A display object first lists its quads through its own
 * paint(), then each quad is walked over the pixels that it covers, later ones over earlier ones.
 * Every public change ends by giving the texture a new serial.
 */
#include "display/RenderTexture.h"

#include "display/DisplayObject.h"

namespace vormelind {
namespace {

constexpr double FULL = 255;

std::uint8_t channel(double value) { return static_cast<std::uint8_t>(roundHalfUp(std::min(value, FULL))); }

void cover(Pixel& under, Pixel over, Pixel tint, double opacity) {
  // Colours are kept unmultiplied by alpha, so each side is weighted by its share and the sum
  // divided out. Untinted white at opacity 0.5 over opaque black has kept 0.5 and gives 127.5,
  // stored as 128; over a clear pixel kept is 0 and the new colour comes through whole.
  const double kept = under.alpha / FULL * (1 - opacity);
  const auto mix = [&](std::uint8_t below, std::uint8_t above, std::uint8_t factor) {
    return channel((below * kept + above * factor / FULL * opacity) / (kept + opacity));
  };
  under = {mix(under.red, over.red, tint.red), mix(under.green, over.green, tint.green),
           mix(under.blue, over.blue, tint.blue), channel((kept + opacity) * FULL)};
}

}  // namespace

void RenderTexture::draw(const DisplayObject& object, Blend blend) {
  DrawList quads;
  object.paint({quads});
  draw(quads, blend);
}

void RenderTexture::draw(const DrawList& quads, Blend blend) {
  for (const DrawQuad& quad : quads) drawQuad(quad, blend);
  texture_.serial = Texture::newSerial();
}

void RenderTexture::brighten(double amount) {
  const auto raise = [&](std::uint8_t value) { return channel(value + amount * FULL); };
  for (Pixel& pixel : bitmap_.pixels) pixel = {raise(pixel.red), raise(pixel.green), raise(pixel.blue), pixel.alpha};
  texture_.serial = Texture::newSerial();
}

// Each pixel takes the texel under its centre, as a graphics card would.
void RenderTexture::drawQuad(const DrawQuad& quad, Blend blend) {
  const Rect covered = quad.transform.bounds(quad.source).intersection(texture_.area());
  const Transform toSource = quad.transform.inverse();
  for (int row = wholePart(covered.y); row < covered.bottom(); ++row) {
    for (int column = wholePart(covered.x); column < covered.right(); ++column) {
      const Point texel = toSource.apply({column + 0.5, row + 0.5});
      // The bounds of a rotated quad take in corners that it does not cover, and an edge pixel's
      // centre may lie outside it.
      if (!quad.source.contains(texel)) continue;
      const Pixel over = quad.texture->at(wholePart(texel.x), wholePart(texel.y));
      const double opacity = over.alpha / FULL * quad.alpha;
      if (opacity <= 0) continue;

      Pixel& under = bitmap_.at(column, row);
      if (blend == Blend::Erase) {
        under.alpha = channel(under.alpha * (1 - opacity));
      } else {
        cover(under, over, Pixel::of(quad.tint), opacity);
      }
    }
  }
}

}  // namespace vormelind
