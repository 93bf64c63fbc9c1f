// Clips and tweens on the scheduler.
#include <gtest/gtest.h>

#include "display/Clip.h"
#include "display/Tween.h"

namespace vormelind {
namespace {

void advance(int frames) {
  for (int frame = 0; frame < frames; ++frame) Scheduler.Advance();
}

TEST(Clip, ATenthOfASecondIsThreeFramesEveryTime) {
  const std::vector<Texture> frames(7);
  const Clip clip(frames, 10);
  for (int frame = 0; frame < 3000; ++frame) {
    ASSERT_EQ(clip.frameIndex(), frame / 3 % 7) << frame;
    advance(1);
  }
}

TEST(Clip, OneThatDoesNotLoopFinishesAfterItsLastFrame) {
  const std::vector<Texture> frames(2);
  Clip clip(frames, 10);
  clip.looping = false;
  clip.setFrameTime(1, 0.2);
  advance(8);
  EXPECT_FALSE(clip.isFinished());
  clip.hold();
  advance(5);
  EXPECT_FALSE(clip.isFinished());
  clip.resume();
  advance(1);
  EXPECT_TRUE(clip.isFinished());
}

TEST(Tween, EveryEasingHasItsShape) {
  const struct {
    Easing easing;
    double atAQuarter;
  } cases[] = {{Easing::Linear, 0.25},
               {Easing::CubicOut, 0.578125},
               {Easing::CubicInOut, 0.0625},
               {Easing::BounceOut, 0.472656},
               {Easing::BackOutIn, 0.543849}};
  for (const auto& [easing, atAQuarter] : cases) {
    EXPECT_NEAR(ease(easing, 0), 0, 1e-12);
    EXPECT_NEAR(ease(easing, 0.25), atAQuarter, 1e-6);
    EXPECT_NEAR(ease(easing, 1), 1, 1e-12);
  }
}

TEST(Tween, StartsFromWhereItsTargetIsAfterTheDelay) {
  Quad target(1, 1, WHITE);
  Tween tween;
  tween.start(target, {.seconds = 0.1, .delay = 0.1, .x = 20, .wholePixels = true});
  advance(2);
  target.x = 10;
  advance(2);
  EXPECT_EQ(target.x, 13);
  advance(2);
  EXPECT_EQ(target.x, 20);
  EXPECT_FALSE(tween.isRunning());
}

TEST(Tween, ACompletionMayDestroyTweensAndTargets) {
  Quad survivor(1, 1, WHITE);
  auto victim = std::make_unique<Quad>(1, 1, WHITE);
  auto first = std::make_unique<Tween>();
  auto second = std::make_unique<Tween>();
  Tween orphan;
  first->start(survivor, {.seconds = 0.1, .x = 3, .onComplete = [&] {
                            second.reset();
                            victim.reset();
                            first.reset();
                          }});
  second->start(survivor, {.seconds = 1, .y = 30});
  orphan.start(*victim, {.seconds = 1, .x = 30});
  advance(10);
  EXPECT_EQ(survivor.x, 3);
  EXPECT_EQ(survivor.y, 2);
  EXPECT_FALSE(orphan.isRunning());
}

}  // namespace
}  // namespace vormelind
