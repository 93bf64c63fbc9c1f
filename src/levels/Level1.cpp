/*
 * Runs the tutorial hand as a small state machine on top of the ordinary level: wait, fade in,
 * rise, rest, fade out, and wait again. The first movement in the level dismisses the hand for
 * good, from whichever phase it is in.
 */
#include "levels/Level1.h"

#include "services/TextureManager.h"

namespace vormelind {
namespace {

constexpr int FIRST_WAIT = 180;
constexpr int LATER_WAIT = 150;
constexpr int REST_AT_THE_TOP = 10;

// On the screen: from low in the middle column to high in it.
constexpr double LEFT_OF_MIDDLE = 4;
constexpr double START_Y = 104;
constexpr double END_Y = 32;

constexpr double FIRST_SPEED = 0.1;
constexpr double SPEED_GAIN = 1.5;
constexpr double TOP_SPEED = 3;

constexpr int FRAMES_PER_FADE_STEP = 3;
constexpr double FADE_STEP = 0.4;

}  // namespace

Level1::Level1(const Layout& levelMap)
    : Level(levelMap), handImage_(TextureManager.hudTextureAtlas.getTexture("tutorialHand")), framesLeft_(FIRST_WAIT) {
  handImage_.x = Utils.LogicalWidth() / 2.0 - LEFT_OF_MIDDLE;
  handImage_.alpha = 0;
  Utils.topWorld->addChild(handImage_);
}

void Level1::update() {
  // Goes first, so that the check for movements below sees those of this same frame.
  Level::update();
  if (phase_ == Phase::Dismissed) {
    fadeTo(0);
  } else if (movementsManager.movements.empty()) {
    stepHand();
  } else {
    // The hand takes its last step from a fresh count, then stands and fades from the frame after next.
    fadeCounter_ = 0;
    stepHand();
    enter(Phase::Dismissed);
    fadeCounter_ = 1;
  }
  handImage_.visible = handImage_.alpha > 0;
}

void Level1::stepHand() {
  if (phase_ == Phase::Waiting && --framesLeft_ == 0) {
    enter(Phase::Appearing);
    handImage_.y = START_Y;
    speed_ = FIRST_SPEED;
  }

  // Not an else of the wait above, so the frame that ends the wait already counts towards the
  // fade.
  if (phase_ == Phase::Appearing) {
    if (fadeTo(1)) enter(Phase::Rising);
  } else if (phase_ == Phase::Rising) {
    // Stopping exactly at END_Y lets the equality test below end the rise. The speed goes 0.1,
    // 0.15, 0.225 and so on, up to 3 a frame.
    handImage_.y = std::max(handImage_.y - speed_, END_Y);
    speed_ = std::min(speed_ * SPEED_GAIN, TOP_SPEED);
    if (handImage_.y == END_Y) enter(Phase::AtTheTop, REST_AT_THE_TOP);
  } else if (phase_ == Phase::AtTheTop) {
    if (--framesLeft_ == 0) enter(Phase::Disappearing);
  } else if (phase_ == Phase::Disappearing) {
    if (fadeTo(0)) enter(Phase::Waiting, LATER_WAIT);
  }
}

void Level1::enter(Phase phase, int frames) {
  phase_ = phase;
  framesLeft_ = frames;
}

bool Level1::fadeTo(double alpha) {
  if (++fadeCounter_ < FRAMES_PER_FADE_STEP) return false;
  fadeCounter_ = 0;
  // Rising from 0, alpha takes the values 0.4, 0.8 and 1. The last step is cut short at the target
  // itself, so the comparison below can be exact.
  handImage_.alpha = std::clamp(alpha, handImage_.alpha - FADE_STEP, handImage_.alpha + FADE_STEP);
  return handImage_.alpha == alpha;
}

}  // namespace vormelind
