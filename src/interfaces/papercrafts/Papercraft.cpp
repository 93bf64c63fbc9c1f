/*
 * Assembles a chapter card from its layout and runs its turning. While a turn is under way,
 * update() first adjusts the speed; it then adds the speed to the angle and hands the angle to the
 * papers. A turn speeds up, covers its run-up, and brakes until it is back at idle speed.
 */
#include "interfaces/papercrafts/Papercraft.h"

#include <numbers>

#include "interfaces/panels/Banner.h"
#include "interfaces/papercrafts/CardLayout.h"
#include "platform/Assets.h"

namespace vormelind {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double TOP_SPEED = 0.88;
constexpr double BRAKING = 0.8;
constexpr double RUN_UP = 0.2 * FULL_TURN;  // Braking from there on makes a spin about one turn long.

constexpr int BLINK_FRAMES = 8;
constexpr int FRAMES_PER_BLINK = 2;

constexpr double BANNER_TOP = 38;
constexpr double QUESTION_MARK_Y = -12;

std::vector<Marker> layoutOf(const PapercraftKind& kind) {
  const std::string file = "cards/" + std::string(kind.layout) + ".txt";
  return parseCardLayout(file, asset(file));
}

HudImage& addCentred(Container& parent, std::string_view picture, double y = 0) {
  auto& image = parent.add<HudImage>(picture, 0, y);
  image.centrePivot();
  return image;
}

TextField& addBanner(Container& card, std::string_view titleKey) {
  auto& banner = card.add<Banner>(titleKey);
  banner.moveTo(-banner.WIDTH / 2, BANNER_TOP);
  return banner.text;
}

}  // namespace

// The vector from layoutOf() lives until the other constructor returns, and the span over it is
// not kept.
Papercraft::Papercraft(const PapercraftKind& kind) : Papercraft(kind, layoutOf(kind)) {}

Papercraft::Papercraft(const PapercraftKind& kind, std::span<const Marker> papercraftMap)
    : paperContainer_(add<Container>()),
      groundShadowImage_(addCentred(paperContainer_, "baseShadow")),
      groundImage_(addCentred(paperContainer_, kind.plate)),
      papersManager_(paperContainer_, PapercraftScriptsManager(papercraftMap).papercraftImages),
      chapterText_(addBanner(*this, kind.titleKey)),
      questionMark_(addCentred(*this, "questionMarkLocked", QUESTION_MARK_Y)) {
  questionMark_.visible = false;
}

void Papercraft::update() {
  if (turn_ != Turn::Idle) updateSpin();
  currentAngle += angleSpeed_;
  // Not wrapped during a turn, because updateSpeed() compares the angle with the one where the
  // turn began.
  if (turn_ == Turn::Idle && currentAngle >= FULL_TURN) currentAngle -= FULL_TURN;
  papersManager_.update(currentAngle);
}

void Papercraft::spin() {
  // A faster spin does not block this one: the turn starts afresh from the present angle, at the
  // present speed.
  if (turn_ == Turn::Spin) return;
  startTurn(Turn::Spin);
  flash_.start();
}

void Papercraft::fasterSpin() {
  if (turn_ == Turn::Idle) startTurn(Turn::FasterSpin);
}

void Papercraft::setLocked(bool locked) {
  IS_LOCKED = questionMark_.visible = locked;
  groundImage_.visible = !locked;
  if (locked) {
    papersManager_.chapterLock();
  } else {
    papersManager_.chapterUnlock();
  }
}

void Papercraft::startTurn(Turn turn) {
  turn_ = turn;
  isSlowing_ = false;
  spinnedAtAngle_ = currentAngle;
}

void Papercraft::updateSpin() {
  ++spinFrames_;
  if (turn_ == Turn::Spin) {
    flash_.update();
    blinkTitle();
  }
  updateSpeed();
}

void Papercraft::updateSpeed() {
  if (isSlowing_) {
    angleSpeed_ = std::max(angleSpeed_ * BRAKING, IDLE_SPEED);
    // The comparison is exact, since max() returns IDLE_SPEED itself once braking would go below
    // it.
    if (angleSpeed_ == IDLE_SPEED) turn_ = Turn::Idle;
  } else {
    // From idle the speed runs 0.04, 0.08, 0.16, 0.32, 0.64 and then stays at 0.88. The seventh
    // frame finds the run-up covered, and the eighth is the first to brake.
    angleSpeed_ = std::min(angleSpeed_ * 2, TOP_SPEED);
    isSlowing_ = currentAngle >= spinnedAtAngle_ + RUN_UP;
  }
}

void Papercraft::blinkTitle() {
  // Counted from 1, the title is hidden in frames 2, 3, 6 and 7. Frames of a faster spin count
  // too, so a spin after a complete one does not blink.
  chapterText_.visible = spinFrames_ > BLINK_FRAMES || spinFrames_ / FRAMES_PER_BLINK % 2 == 0;
}

}  // namespace vormelind
