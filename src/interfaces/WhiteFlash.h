// Turns a container white and lets its colours return over eight frames.
#pragma once

#include "display/Container.h"

namespace vormelind {

class WhiteFlash {
 public:
  // Borrows `target`, which must outlive it.
  explicit WhiteFlash(Container& target) : target_(target) {}

  // All white, at once.
  void start() {
    frames_ = 0;
    target_.setBrightness(1);
  }
  // Once a frame. Does nothing while no flash runs.
  void update() {
    if (target_.brightness() > 0 && ++frames_ % FRAMES_PER_STEP == 0) {
      target_.setBrightness(target_.brightness() - STEP);
    }
  }

 private:
  static constexpr int FRAMES_PER_STEP = 2;
  static constexpr double STEP = 0.25;

  Container& target_;
  int frames_ = 0;
};

}  // namespace vormelind
