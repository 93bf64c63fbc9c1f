// The clip that sprites are made of. It takes no touches, and its owner counts its frames from 1.
#pragma once

#include "display/Clip.h"

namespace vormelind {

class GameAnimClip : public Clip {
 public:
  static constexpr double DEFAULT_RATE = 12;

  // Playing from the first of `frames`, at `rate` frames a second.
  explicit GameAnimClip(std::span<const Texture> frames, double rate = DEFAULT_RATE) : Clip(frames, rate) {
    touchable = false;
  }

  // Plays from the beginning of frame `number`, or of the nearest frame that the clip has.
  void playFromFrame(int number) {
    setFrameIndex(number - 1);
    resume();
  }
  // Shows frame `number`, or the nearest frame that the clip has, and stays there.
  void holdAtFrame(int number) {
    setFrameIndex(number - 1);
    hold();
  }
};

}  // namespace vormelind
