// The first level, in which a hand shows how to swipe until the player has done it.
#pragma once

#include "levels/Level.h"

namespace vormelind {

class Level1 : public Level {
 public:
  explicit Level1(const Layout& levelMap);

  void update() override;

  const Image& handImage() const { return handImage_; }

 private:
  enum class Phase { Waiting, Appearing, Rising, AtTheTop, Disappearing, Dismissed };

  void stepHand();
  void enter(Phase phase, int frames = 0);
  // Takes a step towards that alpha in every third frame, and tells whether it is there.
  bool fadeTo(double alpha);

  Image handImage_;
  Phase phase_ = Phase::Waiting;
  int framesLeft_;  // Of a phase that only waits.
  int fadeCounter_ = 0;
  double speed_ = 0;
};

}  // namespace vormelind
