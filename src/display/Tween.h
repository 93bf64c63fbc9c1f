// Moves, scales or fades a display object over time:
//
//   slide_.start(title_, {.seconds = 0.25, .easing = Easing::CubicOut, .x = 0, .y = 2});
#pragma once

#include <functional>
#include <optional>

#include "display/DisplayObject.h"
#include "display/Scheduler.h"

namespace vormelind {

enum class Easing { Linear, CubicOut, CubicInOut, BounceOut, BackOutIn };

// How far along an eased motion is when the share `time` of its duration has passed; 0 at 0 and 1 at 1.
double ease(Easing easing, double time);

// What a tween is to do. A property without a value is left alone.
struct Motion {
  double seconds = 0;
  double delay = 0;  // The motion starts from wherever the target is when this has passed.
  Easing easing = Easing::Linear;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;
  std::optional<double> alpha;
  bool wholePixels = false;          // Rounds the positions that it sets.
  std::function<void()> onComplete;  // May restart, stop or destroy any tween, its own included.
};

// Runs one motion at a time. It stops when it or its target is destroyed.
class Tween final : private Animated {
 public:
  Tween() = default;

  // Replaces the motion that it may be running.
  void start(DisplayObject& target, Motion motion);
  // Leaves the target where it is, without completing.
  void stop() { unschedule(); }
  bool isRunning() const { return isScheduled(); }

 private:
  struct Origin {
    double x, y, scaleX, scaleY, alpha;
  };

  void advance(int ticks) override;
  void apply(double progress);

  Watch<DisplayObject> target_;
  Motion motion_;
  int elapsed_ = 0;  // In ticks; negative during the delay.
  Origin origin_{};
};

}  // namespace vormelind
