/*
 * Takes the title through four phases: Dropping, Rising, Waiting and Leaving. The logo's tween
 * leads from one to the next through its completion callbacks, as far as Waiting. A tap before
 * then jumps straight to Waiting, and a tap in Waiting starts Leaving, which ends by raising
 * GET_OUT_FLAG. One tween serves both the drop and the rise, so stopping it halts whichever is
 * under way.
 */
#include "states/SplashState.h"

#include "display/Stage.h"
#include "services/SoundSystem.h"
#include "states/Game.h"

namespace vormelind {
namespace {

constexpr double SCREEN_HEIGHT = SharedSettings::LOGICAL_HEIGHT;
constexpr int FIRST_FRAME_TO_TAP = 10;

constexpr double DROP_SECONDS = 1.5;
constexpr double DROP_DELAY = 0.2;
constexpr double RISE = 11;
constexpr double RISE_SECONDS = 0.4;
constexpr double RISE_DELAY = 0.4;
constexpr double PROMPT_DELAY = 0.6;
constexpr double PROMPT_DROP = 2;

struct Thud {
  int frame;
  std::string_view sound;
};
// Frames are counted from the screen's first update. They are looked up only while the logo is
// dropping, so a tap that cuts the drop short also silences the thuds still to come.
constexpr Thud THUDS[] = {{19, "impactBig"}, {40, "impactSmall"}, {49, "impactSmall"}};

// The prompt blinks once and then twice: it is dark from the first frame of a pair to the second.
constexpr std::pair<int, int> DARK_FRAMES[] = {{15, 19}, {50, 52}, {56, 59}};
// After the last dark stretch the prompt stays lit from 60 to 73, and on through 0 to 14 of the
// next round.
constexpr int BLINK_PERIOD = 74;

constexpr int LEAVING_FRAMES = 22;
constexpr int FRAMES_PER_FLIP = 2;

constexpr int COVER_HOLD_FRAMES = 4;
constexpr int FRAMES_PER_COVER_STEP = 2;
constexpr double COVER_STEP = 0.3;

double landingY() { return (SCREEN_HEIGHT - TitleLogo::size().height) / 2; }

}  // namespace

SplashState::SplashState()
    : whiteFade_(Utils.LogicalWidth(), SCREEN_HEIGHT, WHITE),
      touches_(Utils.rootStage->touched.listen([this](const Touch& touch) { onClick(touch); })) {
  const double screenWidth = Utils.LogicalWidth();
  const Size logo = TitleLogo::size();
  logo_.moveTo((screenWidth - logo.width) / 2, -logo.height);
  logoTween_.start(logo_, {.seconds = DROP_SECONDS,
                           .delay = DROP_DELAY,
                           .easing = Easing::BounceOut,
                           .y = landingY(),
                           .wholePixels = true,
                           .onComplete = [this] { logoComplete(); }});

  prompt_.moveTo((screenWidth - prompt_.WIDTH) / 2, landingY() + logo.height - prompt_.HEIGHT / 2 + PROMPT_DROP);
  prompt_.alpha = 0;
  prompt_.text.visible = false;
  whiteFade_.visible = false;

  container_.addChild(logo_);
  container_.addChild(prompt_);
  container_.addChild(whiteFade_);
}

void SplashState::enterState(Game& game) { game.enterSplashState(); }

void SplashState::updateState(Game& game) {
  menuBackground_.update();
  ++frame_;
  logo_.update();
  if (phase_ == Phase::Dropping) {
    playThuds();
  } else if (phase_ == Phase::Leaving) {
    updateLeaving();
  } else {
    blinkPrompt();
    logo_.fidget();
  }
  if (whiteFade_.visible) fadeCover();
  game.updateSplashState();
}

void SplashState::logoComplete() {
  // The callback sets the phase directly instead of calling enter(), so the blink that began with
  // Rising runs on without starting over.
  logoTween_.start(logo_, {.seconds = RISE_SECONDS,
                           .delay = RISE_DELAY,
                           .easing = Easing::CubicOut,
                           .y = landingY() - RISE,
                           .wholePixels = true,
                           .onComplete = [this] { phase_ = Phase::Waiting; }});
  promptTween_.start(prompt_, {.seconds = RISE_SECONDS, .delay = PROMPT_DELAY, .easing = Easing::CubicOut, .alpha = 1});
  enter(Phase::Rising);
}

// During the drop or the rise a tap only skips ahead, so it takes another one to start.
void SplashState::onClick(const Touch& touch) {
  if (touch.phase != TouchPhase::Ended || frame_ < FIRST_FRAME_TO_TAP || phase_ == Phase::Leaving) return;
  phase_ == Phase::Waiting ? start() : removeTweensAndSetLogoReady();
}

// The white cover hides the jump to the final layout.
void SplashState::removeTweensAndSetLogoReady() {
  // Both tweens must stop first, or they would go on changing the values set below.
  logoTween_.stop();
  promptTween_.stop();
  logo_.y = landingY() - RISE;
  logo_.settle();
  prompt_.alpha = 1;
  whiteFade_.visible = true;
  SoundSystem.PlaySound("confirmShort");
  enter(Phase::Waiting);
}

void SplashState::start() {
  SoundSystem.PlaySound("confirmLong");
  logo_.cheer();
  flash_.start();
  enter(Phase::Leaving);
}

void SplashState::enter(Phase phase) {
  phase_ = phase;
  promptCounter_ = 0;
  // The text may be hidden at this point, by the constructor or by a dark stretch of the blink.
  prompt_.text.visible = true;
}

void SplashState::blinkPrompt() {
  promptCounter_ = (promptCounter_ + 1) % BLINK_PERIOD;
  prompt_.text.visible = std::ranges::none_of(
      DARK_FRAMES, [this](const auto& dark) { return dark.first <= promptCounter_ && promptCounter_ <= dark.second; });
}

void SplashState::updateLeaving() {
  // Tests for equality, so the flag is raised once. Until then the text changes every 2 frames:
  // dark at 2 and 3, lit at 4 and 5. Past 22 it stays lit.
  if (++promptCounter_ == LEAVING_FRAMES) GET_OUT_FLAG = true;
  prompt_.text.visible = promptCounter_ > LEAVING_FRAMES || promptCounter_ / FRAMES_PER_FLIP % 2 == 0;
  flash_.update();
}

void SplashState::playThuds() const {
  for (const auto& [frame, sound] : THUDS) {
    if (frame == frame_) SoundSystem.PlaySound(sound);
  }
}

void SplashState::fadeCover() {
  // The first step comes at count 6. From an alpha of 1 the steps give 0.7, 0.4 and 0.1, and at
  // count 12 the alpha falls below 0 and the cover is hidden, which also ends these calls.
  if (++coverCounter_ <= COVER_HOLD_FRAMES || coverCounter_ % FRAMES_PER_COVER_STEP != 0) return;
  whiteFade_.alpha -= COVER_STEP;
  whiteFade_.visible = whiteFade_.alpha > 0;
}

}  // namespace vormelind
