/*
 * Animates the logo by two means: tweens move Brumo and the stars, while frame counters drive the
 * needle and the twinkling. The needle swings once after the entrance and dies down; later wobbles
 * are armed by fidget() but carried out by turnCompass(), so update() has to run as well. Each hop
 * of Brumo chains into its way back, and the next one is held off until he is at rest.
 */
#include "interfaces/TitleLogo.h"

#include <numbers>

#include "utils/Random.h"

namespace vormelind {
namespace {

constexpr std::string_view LETTERING = "vormelindLogo";
constexpr std::string_view FIRST_STARS = "vormelindLogoStars_anim_a";
constexpr std::string_view SECOND_STARS = "vormelindLogoStars_anim_b";

constexpr Point BRUMO_HIDDEN{12, 74};
constexpr Point BRUMO_AT_REST{-9, 95};
constexpr Point BRUMO_HOPPED{1, 85};
constexpr Point STARS_HIDDEN{181, 51};
constexpr Point STARS_AT_REST{200, 32};
constexpr Point COMPASS{83.5, 42.5};
constexpr double ENTRANCE_DELAY = 0.5;

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr int FRAMES_UNTIL_SWING = 20;
constexpr double SWING_AMPLITUDE = 5;
constexpr double SWING_SPEED = 0.1;
constexpr double SWING_DAMPING = 0.95;
constexpr double LEAST_SWING = 0.01;
constexpr double WOBBLE_AMPLITUDE = 0.3;
constexpr double WOBBLE_SPEED = 0.2;
constexpr int LEAST_FRAMES_BETWEEN_WOBBLES = 20;
constexpr int MOST_SECONDS_MORE = 5;

constexpr double SHARE_OF_SMOOTH_HOPS = 0.6;
constexpr double LEAST_SECONDS_UP = 0.5;
constexpr double MOST_SECONDS_MORE_UP = 2;

constexpr int FRAMES_PER_SLOW_TWINKLE = 10;
constexpr int FRAMES_PER_FAST_TWINKLE = 4;

// Every move of a part takes a second.
Motion glide(Point to, Easing easing, double delay, std::function<void()> onComplete = {}) {
  return {.seconds = 1,
          .delay = delay,
          .easing = easing,
          .x = to.x,
          .y = to.y,
          .wholePixels = true,
          .onComplete = std::move(onComplete)};
}

}  // namespace

TitleLogo::TitleLogo()
    : stars_(add<HudImage>(FIRST_STARS, STARS_HIDDEN.x, STARS_HIDDEN.y)),
      brumo_(add<HudImage>("vormelindLogoBrumo", BRUMO_HIDDEN.x, BRUMO_HIDDEN.y)),
      compass_(add<HudImage>("vormelindLogoCompass", COMPASS.x, COMPASS.y)),
      framesUntilSwing_(FRAMES_UNTIL_SWING),
      framesUntilWobble_(LEAST_FRAMES_BETWEEN_WOBBLES + Random.Next() * FRAMES_PER_SECOND),
      framesUntilHop_(2 + Random.Below(2)),
      framesPerTwinkle_(FRAMES_PER_SLOW_TWINKLE) {
  add<HudImage>(LETTERING).name = "splashLogo";
  // The lettering has to cover the stars and Brumo, who come out from behind it, so the compass is
  // added again to lie on top.
  addChild(compass_);
  compass_.centrePivot();
  brumoTween_.start(brumo_, glide(BRUMO_AT_REST, Easing::BounceOut, ENTRANCE_DELAY));
  starsTween_.start(stars_, glide(STARS_AT_REST, Easing::BounceOut, ENTRANCE_DELAY));
}

Size TitleLogo::size() { return {hudTexture(LETTERING).width, hudTexture(LETTERING).height}; }

void TitleLogo::update() {
  turnCompass();
  twinkle();
}

void TitleLogo::fidget() {
  // Any phase above 0 marks a wobble as due. Half a step, 0.1, is enough, and the countdown stands
  // still until the phase is back at 0.
  if (wobblePhase_ == 0 && --framesUntilWobble_ <= 0) wobblePhase_ = WOBBLE_SPEED / 2;
  if (mayHop_ && --framesUntilHop_ <= 0) hop();
}

void TitleLogo::settle() {
  restBrumo();
  starsTween_.stop();
  stars_.moveTo(STARS_AT_REST.x, STARS_AT_REST.y);
  compass_.rotation = swingAmplitude_ = 0;
  // Without this, a countdown still running would set off the swing after the logo has been put at
  // rest.
  framesUntilSwing_ = 0;
}

void TitleLogo::cheer() {
  restBrumo();
  framesPerTwinkle_ = FRAMES_PER_FAST_TWINKLE;
}

void TitleLogo::turnCompass() {
  if (framesUntilSwing_ > 0 && --framesUntilSwing_ == 0) swingAmplitude_ = SWING_AMPLITUDE;
  // The phase runs during the countdown too. It is at 2.0 when the swing begins on the 20th frame,
  // so the needle starts at about -0.91 * 5 = -4.5 and not from rest.
  swingPhase_ += SWING_SPEED;
  compass_.rotation = -std::sin(swingPhase_) * swingAmplitude_;
  swingAmplitude_ *= SWING_DAMPING;
  // Damping alone would never reach 0, and a waiting wobble could not begin. From 5 it takes 122
  // frames to fall below the limit.
  if (swingAmplitude_ <= LEAST_SWING) swingAmplitude_ = 0;
  if (swingAmplitude_ > 0 || wobblePhase_ == 0) return;

  wobblePhase_ += WOBBLE_SPEED;
  // From 0.1 in steps of 0.2 the phase passes a full turn at the 31st step. It is set to 0 before
  // the sine is taken, so the needle ends exactly upright.
  if (wobblePhase_ >= FULL_TURN) {
    wobblePhase_ = 0;
    framesUntilWobble_ =
        LEAST_FRAMES_BETWEEN_WOBBLES + roundHalfUp(Random.Next() * MOST_SECONDS_MORE) * FRAMES_PER_SECOND;
  }
  compass_.rotation = std::sin(wobblePhase_) * WOBBLE_AMPLITUDE;
}

void TitleLogo::twinkle() {
  // Not a test for equality, since cheer() can lower the limit below the count: at 7 of 10, a new
  // limit of 4 flips the picture on the next frame.
  if (++twinkleCounter_ < framesPerTwinkle_) return;
  twinkleCounter_ = 0;
  showsSecondStars_ = !showsSecondStars_;
  stars_.setTexture(hudTexture(showsSecondStars_ ? SECOND_STARS : FIRST_STARS));
}

void TitleLogo::hop() {
  // Stays false until the way back is complete, so the new countdown, set here, does not run
  // during the hop.
  mayHop_ = false;
  framesUntilHop_ = (1 + Random.Below(2)) * FRAMES_PER_SECOND;
  const Easing easing = Random.Next() > SHARE_OF_SMOOTH_HOPS ? Easing::BackOutIn : Easing::CubicInOut;
  brumoTween_.start(brumo_, glide(BRUMO_HOPPED, easing, 0, [this] { hopBack(); }));
}

void TitleLogo::hopBack() {
  const double delay = LEAST_SECONDS_UP + Random.Next() * MOST_SECONDS_MORE_UP;
  brumoTween_.start(brumo_, glide(BRUMO_AT_REST, Easing::CubicOut, delay, [this] { mayHop_ = true; }));
}

void TitleLogo::restBrumo() {
  brumoTween_.stop();
  brumo_.moveTo(BRUMO_AT_REST.x, BRUMO_AT_REST.y);
}

}  // namespace vormelind
