// A picture under a cover, which a brush can scratch away stroke by stroke.
#pragma once

#include <string_view>

#include "display/Container.h"
#include "display/RenderTexture.h"
#include "interfaces/HudImage.h"

namespace vormelind {

class ScratchCard : public Container {
 public:
  // The brush swings along the rising diagonal while it drifts across the cover.
  struct Scratching {
    Point start;
    Point drift;       // With each stroke.
    double phaseStep;  // Of the swing, in radians.
    int strokes;
  };

  // At first only the cover shows: while a panel fades in, the picture would shine through it.
  ScratchCard(std::string_view picture, std::string_view cover, const Scratching& scratching);

  // Puts the picture under the cover.
  void showPicture() { picture_.visible = true; }
  // Makes one stroke in every update, from the given one on; 1 is the next.
  void scratchFrom(int firstUpdate);
  void update();

 private:
  Scratching scratching_;
  HudImage picture_;
  RenderTexture coverTexture_;
  Image cover_;
  HudImage brush_;
  double phase_ = 0;
  int countdown_ = 0;
  int strokesLeft_ = 0;
};

}  // namespace vormelind
