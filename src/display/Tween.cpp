/*
 * Carries a display object from where it stands to a motion's values, by an eased share of the
 * time passed. start stores the motion and schedules the tween. Each advance adds ticks to a
 * counter that runs from minus the delay through 0 to the duration, and apply writes the result.
 * The origin is read when the counter first passes 0.
 */
#include "display/Tween.h"

#include <utility>

namespace vormelind {
namespace {

double cubicIn(double time) { return time * time * time; }
double cubicOut(double time) { return 1 - cubicIn(1 - time); }

double backIn(double time) {
  constexpr double OVERSHOOT = 1.70158;
  // Dips below 0 before it climbs: 0.5 gives about -0.088.
  return time * time * ((OVERSHOOT + 1) * time - OVERSHOOT);
}
double backOut(double time) { return 1 - backIn(1 - time); }

// A fall and three bounces, each half as long and a quarter as high as the one before.
double bounceOut(double time) {
  const double at = time * 2.75;  // In units of the first fall.
  // A parabola with its low point, 1 - height, at `peak`. It is back at 1 the root of `height` to
  // either side, so the second arc spans 1 to 2 and the last ends at 2.75.
  const auto arc = [&](double peak, double height) { return (at - peak) * (at - peak) + 1 - height; };
  if (at < 1) return arc(0, 1);
  if (at < 2) return arc(1.5, 1.0 / 4);
  if (at < 2.5) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

double joined(double (*first)(double), double (*second)(double), double time) {
  return time < 0.5 ? first(time * 2) / 2 : (1 + second(time * 2 - 1)) / 2;
}

}  // namespace

double ease(Easing easing, double time) {
  switch (easing) {
    case Easing::Linear: break;
    case Easing::CubicOut: return cubicOut(time);
    case Easing::CubicInOut: return joined(cubicIn, cubicOut, time);
    case Easing::BounceOut: return bounceOut(time);
    case Easing::BackOutIn: return joined(backOut, backIn, time);
  }
  return time;
}

void Tween::start(DisplayObject& target, Motion motion) {
  target_ = &target;
  motion_ = std::move(motion);
  elapsed_ = -ticksIn(motion_.delay);
  schedule();
}

void Tween::advance(int ticks) {
  if (!target_) return stop();
  const bool wasWaiting = elapsed_ <= 0;
  elapsed_ += ticks;
  if (elapsed_ <= 0) return;
  if (wasWaiting) origin_ = {target_->x, target_->y, target_->scaleX, target_->scaleY, target_->alpha};

  const int duration = ticksIn(motion_.seconds);
  // A duration of 0 never reaches this division, as elapsed_ is above 0 here.
  if (elapsed_ < duration) return apply(ease(motion_.easing, static_cast<double>(elapsed_) / duration));

  apply(1);
  // Stopped first, so that the callback can start this tween again. The callback runs from a local
  // because it may destroy the tween, and no member is touched after it.
  stop();
  if (const auto onComplete = std::exchange(motion_.onComplete, nullptr)) onComplete();
}

void Tween::apply(double progress) {
  const auto between = [&](double from, double to) { return std::lerp(from, to, progress); };
  const auto position = [&](double from, double to) {
    return motion_.wholePixels ? roundHalfUp(between(from, to)) : between(from, to);
  };
  DisplayObject& target = *target_;
  if (motion_.x) target.x = position(origin_.x, *motion_.x);
  if (motion_.y) target.y = position(origin_.y, *motion_.y);
  if (motion_.alpha) target.alpha = between(origin_.alpha, *motion_.alpha);
  if (motion_.scale) {
    target.scaleX = between(origin_.scaleX, *motion_.scale);
    target.scaleY = between(origin_.scaleY, *motion_.scale);
  }
}

}  // namespace vormelind
