// How the small picture is enlarged onto a screen, pixel by pixel.
#pragma once

#include <vector>

#include "platform/sdl/Sdl.h"

namespace vormelind {

// Each pixel of the screen shows the pixel of the picture that its centre falls on, reckoned in SDL's own fixed point,
// so that the window, painted here, shows the very pixels that SDL's software renderer would. Any part of the picture
// can be copied alone, and comes out as it would in a copy of the whole.
class Enlargement {
 public:
  // From a picture of `picture` pixels onto `onScreen`.
  Enlargement(Size picture, const SDL_Rect& onScreen);

  Size picture() const { return picture_; }
  const SDL_Rect& onScreen() const { return onScreen_; }
  // The pixels of the screen that show `inPicture`; empty if none does.
  SDL_Rect shown(const SDL_Rect& inPicture) const;
  // Copies `inPicture` of `picture` onto `screen`, whose pixels are at least as many as `onScreen` asks.
  void copy(const Bitmap& picture, const SDL_Rect& inPicture, SDL_Surface& screen);

 private:
  // The first of `sources` that is `source` or more; sources.size() if none is.
  static int firstShowing(const std::vector<int>& sources, int source);

  Size picture_;
  SDL_Rect onScreen_;
  std::vector<int> sourceColumns_;  // For each column of `onScreen`, from its left, the column of the picture shown.
  std::vector<int> sourceRows_;
  std::vector<Pixel> row_;  // One row of the screen, before it takes the screen's format.
  std::vector<Uint32> convertedRow_;
};

}  // namespace vormelind
