#include "platform/sdl/TexturePage.h"

namespace vormelind {
namespace {

// A transparent rim round each picture, so that the edge of a rotated one shows nothing of its neighbour.
constexpr int RIM = 1;

}  // namespace

TexturePage::TexturePage(SDL_Renderer& renderer)
    : handle_(require(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE),
                      "cannot make a texture")) {
  SDL_SetTextureBlendMode(handle(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle(), SDL_ScaleModeNearest);
}

std::optional<Point> TexturePage::place(const Texture& texture, bool mirrored) {
  const std::uint64_t key = 2 * texture.serial + mirrored;
  std::size_t slot = key % entries_.size();
  for (; entries_[slot].key != 0; slot = (slot + 1) % entries_.size()) {
    if (entries_[slot].key == key) return entries_[slot].corner;
  }

  if (count_ == entries_.size() / 2) return std::nullopt;
  const auto area = reserve(texture.width + 2 * RIM, texture.height + 2 * RIM);
  if (!area) return std::nullopt;
  upload(texture, mirrored, *area);
  entries_[slot] = {key, {static_cast<double>(area->x + RIM), static_cast<double>(area->y + RIM)}};
  ++count_;
  return entries_[slot].corner;
}

void TexturePage::clear() {
  entries_ = {};
  count_ = 0;
  shelf_ = {};
}

std::optional<SDL_Rect> TexturePage::reserve(int width, int height) {
  if (shelf_.used + width > SIDE) shelf_ = {.top = shelf_.bottom, .bottom = shelf_.bottom};
  if (width > SIDE || shelf_.top + height > SIDE) return std::nullopt;
  const SDL_Rect area{shelf_.used, shelf_.top, width, height};
  shelf_.used += width;
  shelf_.bottom = std::max(shelf_.bottom, shelf_.top + height);
  return area;
}

void TexturePage::upload(const Texture& texture, bool mirrored, const SDL_Rect& area) {
  staging_.assign(static_cast<std::size_t>(area.w) * area.h, {});
  for (int row = 0; row < texture.height; ++row) {
    Pixel* const line = &staging_[(row + RIM) * area.w + RIM];
    std::copy_n(&texture.at(0, row), texture.width, line);
    if (mirrored) std::reverse(line, line + texture.width);
  }
  SDL_UpdateTexture(handle(), &area, staging_.data(), area.w * static_cast<int>(sizeof(Pixel)));
}

}  // namespace vormelind
