#include "platform/sdl/TexturePage.h"

namespace vormelind {
namespace {

// A transparent rim round each picture, so that the edge of a rotated one shows nothing of its neighbour.
constexpr int RIM = 1;

// The largest rectangle of wholly opaque pixels in a picture of `size` that begins at `first`, `stride` pixels a row.
// Each row counts, for each column, the opaque pixels that end there, and the widest of them is found as in a skyline.
// `heights` and `rising` are room to work in.
Rect largestSolid(const Pixel* first, int stride, Size size, std::vector<int>& heights, std::vector<int>& rising) {
  heights.assign(static_cast<std::size_t>(size.width) + 1, 0);  // With a last column of none, to end on.
  long largest = 0;
  Rect found;
  for (int row = 0; row < size.height; ++row) {
    for (int column = 0; column < size.width; ++column) {
      heights[column] = first[row * stride + column].alpha == 255 ? heights[column] + 1 : 0;
    }
    rising.clear();
    for (int column = 0; column <= size.width; ++column) {
      while (!rising.empty() && heights[rising.back()] >= heights[column]) {  // Columns of ever taller heights.
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (static_cast<long>(height) * (column - left) > largest) {
          largest = static_cast<long>(height) * (column - left);
          found = {static_cast<double>(left), static_cast<double>(row - height + 1), static_cast<double>(column - left),
                   static_cast<double>(height)};
        }
      }
      rising.push_back(column);
    }
  }
  return found;
}

}  // namespace

TexturePage::TexturePage(SDL_Renderer& renderer, int height)
    : height_(height),
      handle_(require(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, WIDTH, height),
                      "cannot make a texture")) {
  SDL_SetTextureBlendMode(handle(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle(), SDL_ScaleModeNearest);
}

std::optional<TexturePage::Placement> TexturePage::place(const Texture& texture, bool mirrored) {
  const std::uint64_t key = 2 * texture.serial + mirrored;
  std::size_t slot = key % entries_.size();
  for (; entries_[slot].key != 0; slot = (slot + 1) % entries_.size()) {
    if (entries_[slot].key == key) return entries_[slot].placement;
  }

  if (count_ == entries_.size() / 2) return std::nullopt;
  const auto area = reserve(texture.width + 2 * RIM, texture.height + 2 * RIM);
  if (!area) return std::nullopt;
  entries_[slot] = {key, upload(texture, mirrored, *area)};
  ++count_;
  return entries_[slot].placement;
}

void TexturePage::clear() {
  entries_ = {};
  count_ = 0;
  shelf_ = {};
}

std::optional<SDL_Rect> TexturePage::reserve(int width, int height) {
  if (shelf_.used + width > WIDTH) shelf_ = {.top = shelf_.bottom, .bottom = shelf_.bottom};
  if (width > WIDTH || shelf_.top + height > height_) return std::nullopt;
  const SDL_Rect area{shelf_.used, shelf_.top, width, height};
  shelf_.used += width;
  shelf_.bottom = std::max(shelf_.bottom, shelf_.top + height);
  return area;
}

TexturePage::Placement TexturePage::upload(const Texture& texture, bool mirrored, const SDL_Rect& area) {
  staging_.assign(static_cast<std::size_t>(area.w) * area.h, {});
  int left = texture.width;  // The bounds of what shows: its first and last columns and rows.
  int top = texture.height;
  int right = -1;
  int bottom = -1;
  bool isOpaque = true;
  for (int row = 0; row < texture.height; ++row) {
    Pixel* const line = &staging_[(row + RIM) * area.w + RIM];
    texture.copyRow(row, line);
    if (mirrored) std::reverse(line, line + texture.width);
    for (int column = 0; column < texture.width; ++column) {
      if (line[column].alpha != 255) isOpaque = false;
      if (line[column].alpha == 0) continue;
      left = std::min(left, column);
      right = std::max(right, column);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  SDL_UpdateTexture(handle(), &area, staging_.data(), area.w * static_cast<int>(sizeof(Pixel)));

  const Rect visible = right < 0 ? Rect{}
                                 : Rect{static_cast<double>(left), static_cast<double>(top),
                                        static_cast<double>(right - left + 1), static_cast<double>(bottom - top + 1)};
  const Rect solid =
      largestSolid(&staging_[RIM * area.w + RIM], area.w, {texture.width, texture.height}, heights_, rising_);
  return {{static_cast<double>(area.x + RIM), static_cast<double>(area.y + RIM)}, visible, solid, isOpaque};
}

}  // namespace vormelind
