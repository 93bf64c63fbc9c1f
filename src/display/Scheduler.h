// The clock of clips and tweens. It counts whole ticks, so that a tenth of a second is three frames every time.
#pragma once

#include <cstdint>

#include "utils/Geometry.h"

namespace vormelind {

inline constexpr int FRAMES_PER_SECOND = 30;
inline constexpr int TICKS_PER_SECOND = 12000;
inline constexpr int TICKS_PER_FRAME = TICKS_PER_SECOND / FRAMES_PER_SECOND;

inline int ticksIn(double seconds) { return roundHalfUp(seconds * TICKS_PER_SECOND); }

// Something that the scheduler can advance. It leaves the scheduler when it is destroyed.
class Animated {
 public:
  Animated(const Animated&) = delete;
  Animated& operator=(const Animated&) = delete;

 protected:
  Animated() = default;
  ~Animated() { unschedule(); }

  // Joins the end of the scheduler's list. Joining while it advances means waiting for the next frame.
  void schedule();
  void unschedule();
  bool isScheduled() const { return isScheduled_; }

 private:
  friend class AnimationScheduler;

  virtual void advance(int ticks) = 0;

  Animated* previous_ = nullptr;
  Animated* next_ = nullptr;
  std::uint32_t joinedInFrame_ = 0;
  bool isScheduled_ = false;
};

class AnimationScheduler {
 public:
  // Advances everything by one frame, in the order of joining. Meanwhile anything may join or leave.
  void Advance();

 private:
  friend class Animated;

  Animated* first_ = nullptr;
  Animated* last_ = nullptr;
  Animated* upcoming_ = nullptr;
  std::uint32_t frame_ = 0;
};

inline AnimationScheduler Scheduler;

}  // namespace vormelind
