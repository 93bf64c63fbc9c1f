/*
 * Shows the offer to skip a level and handles its purchase. Every part is registered through
 * addPart() with a resting height and a swing, and update() moves them all from one shared phase.
 * A press takes a free skip or popsicles, or is refused, and the outcome is left in the public
 * flags, which this code raises but does not clear.
 */
#include "interfaces/panels/BalloonPanel.h"

#include <array>
#include <numbers>

#include "interfaces/HudImage.h"
#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr int SKIP_PRICE = 5;

constexpr std::string_view BALLOON = "balloonPart4_ver2";
// As shares of the balloon, from its middle.
constexpr double TEXT_WIDTH = 0.8;
constexpr double TEXT_Y = -0.2;
constexpr double PRICE_Y = 0.15;

constexpr double BALLOON_SWING = 6;
constexpr double CONTENT_SWING = 7.5;
constexpr double BOB_STEP = 0.05;  // Radians a frame.
constexpr int FRAMES_PER_FLIP = 2;

}  // namespace

// The text is sized by the balloon button, so that member has to be declared before it. The
// balloon is also added first, to lie behind the other parts.
BalloonPanel::BalloonPanel(bool freeSkip)
    : isFree_(freeSkip),
      balloonButton_(hudTexture(BALLOON), hudTexture(BALLOON)),
      skipText_(balloonButton_.width() * TEXT_WIDTH, balloonButton_.height(), StringsManager.Text("skip_level"),
                SharedSettings::GetSmallFontWhite()),
      popsicleImage_(hudTexture("requiredPopsicles")) {
  const double balloonHeight = balloonButton_.height();
  addPart(balloonButton_, {}, BALLOON_SWING, Wave::Cosine);
  addTail();
  // With no price below it, the text moves to the middle.
  addPart(skipText_, {0, isFree_ ? 0 : TEXT_Y * balloonHeight}, CONTENT_SWING, Wave::Cosine);
  addPart(popsicleImage_, {0, PRICE_Y * balloonHeight}, CONTENT_SWING, Wave::Cosine);
  popsicleImage_.visible = !isFree_;

  balloonButton_.name = "balloonButton";
  balloonButton_.onTriggered = [this] { clickHandler(); };
}

void BalloonPanel::update() {
  bobPhase_ = std::fmod(bobPhase_ + BOB_STEP, 2 * std::numbers::pi);
  for (const auto& [object, restY, swing, wave] : parts_) {
    // Worked out from the resting height each time, so that rounding errors do not add up.
    object->y = roundHalfUp(restY + swing * (wave == Wave::Sine ? std::sin(bobPhase_) : std::cos(bobPhase_)));
  }

  if (isBlinking_ && ++blinkCounter_ % FRAMES_PER_FLIP == 0) {
    skipText_.visible = !skipText_.visible;
    // The price blinks along with the text, but must not appear on a free skip.
    popsicleImage_.visible = skipText_.visible && !isFree_;
  }
}

// Three bubbles lead from the balloon down to Brumo, closer together on the narrow screen.
void BalloonPanel::addTail() {
  struct Bubble {
    std::string_view picture;
    Point step;
    double swing;
    Wave wave;
  };
  constexpr std::array<Bubble, 3> BUBBLES{{
      {"balloonPart3", {-52, 11}, 4.5, Wave::Sine},
      {"balloonPart2", {-23, -2}, 3, Wave::Cosine},
      {"balloonPart1", {-17, -11}, 1.5, Wave::Sine},
  }};
  const double spread = Utils.IS_16_9 ? 0.8 : 0.7;

  // Each step counts from the rounded centre of the bubble before. With a spread of 0.8 the
  // centres are (-42, 9), (-60, 7) and (-74, -2).
  Point centre;
  for (const auto& [picture, step, swing, wave] : BUBBLES) {
    auto& bubble = add<HudImage>(picture);
    addPart(bubble, centre + step * spread, swing, wave);
    centre = {bubble.x, bubble.y};
  }
}

// A touch goes through every other part to the balloon.
void BalloonPanel::addPart(DisplayObject& object, Point centre, double swing, Wave wave) {
  object.centrePivot();
  object.moveTo(roundHalfUp(centre.x), roundHalfUp(centre.y));
  object.touchable = &object == &balloonButton_;
  addChild(object);
  // Keeps the rounded height as the rest position, so the part has to be moved there first.
  parts_.push_back({&object, object.y, swing, wave});
}

void BalloonPanel::clickHandler() {
  if (isFree_) {
    SaveManager.removeFreeSkip(1);
    grantSkip();
  } else if (SaveManager.getPopsiclesAmount() >= SKIP_PRICE) {
    SaveManager.removePopsicles(SKIP_PRICE);
    UPDATE_POPSICLES_FLAG = true;
    grantSkip();
  } else if (!POPSICLE_BLINK_FLAG) {
    SoundSystem.PlaySound("hurt");
    POPSICLE_BLINK_FLAG = true;
  }
}

void BalloonPanel::grantSkip() {
  SoundSystem.PlaySound("confirmLong");
  SKIP_LEVEL_FLAG = isBlinking_ = true;
  // Stops a second press from paying again while the balloon blinks.
  disableButtons();
}

}  // namespace vormelind
