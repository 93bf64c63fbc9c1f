// One texture that holds whichever pictures are in use, so that a frame is painted in a few calls.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "display/Texture.h"
#include "platform/sdl/Sdl.h"

namespace vormelind {

class TexturePage {
 public:
  static constexpr int WIDTH = 1024;
  static constexpr int MOST_HEIGHT = 4096;

  // `height` is a power of two, at most MOST_HEIGHT.
  TexturePage(SDL_Renderer& renderer, int height);

  int height() const { return height_; }

  // Where a picture lies on the page, and what of it shows.
  struct Placement {
    Point corner;
    Rect visible;           // The smallest rectangle round its pixels that are not wholly transparent, in its own.
    Rect solid;             // A large rectangle of its pixels that are wholly opaque, in its own; it may be empty.
    bool isOpaque = false;  // Whether none of its pixels lets anything through.
  };

  SDL_Texture* handle() const { return handle_.get(); }
  // Where `texture`, or its mirror image, lies on the page, to which it is copied if it is new. Nothing if it is full.
  std::optional<Placement> place(const Texture& texture, bool mirrored);
  // Makes room by forgetting every picture.
  void clear();

 private:
  struct Entry {
    std::uint64_t key = 0;  // Made of a serial, which is never 0.
    Placement placement;
  };
  // Pictures are laid side by side on shelves, each as high as its highest.
  struct Shelf {
    int top = 0;
    int bottom = 0;
    int used = 0;
  };

  std::optional<SDL_Rect> reserve(int width, int height);
  Placement upload(const Texture& texture, bool mirrored, const SDL_Rect& area);

  int height_;
  SdlPointer<SDL_Texture, SDL_DestroyTexture> handle_;
  std::array<Entry, 2048> entries_{};  // A hash table, never more than half full.
  std::size_t count_ = 0;
  Shelf shelf_;
  // Kept from one upload to the next, so that a picture seen for the first time in a frame allocates nothing.
  std::vector<Pixel> staging_;
  std::vector<int> heights_;
  std::vector<int> rising_;
};

}  // namespace vormelind
