/*
 * Works out each frame which corner of the level the screen shows. It starts from a still
 * position, either the level's middle or Brumo's centre kept within the allowed area, then adds a
 * shake that swings on two sines and dies away. The still position is computed afresh on each
 * update, so shake offsets do not build up.
 */
#include "levels/ScreenCamera.h"

#include <numbers>

#include "levels/Level.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

constexpr int FULL_POWER_STEPS = 11;
constexpr double LEAST_POWER = 0.1;
constexpr double VERTICAL_SHARE = 0.75;  // The swing up and down is this share of the swing sideways.

// Where a view is smaller than the screen, its start wins until Brumo has passed it.
double keepInView(double position, double screen, double viewStart, double viewEnd) {
  // With a screen of 300 and a view from 0 to 400, 150 becomes 100; with a view of only 0 to 200,
  // -5 becomes 0 but 5 becomes -100.
  return position < viewStart ? viewStart : std::min(position, viewEnd - screen);
}

// From 0.5 for a draw of 0 to 1.1 for a draw of 1. Each axis draws its own, so the two do not
// swing in step.
double phaseStep() { return 0.8 + (Random.Next() * 0.6 - 0.3); }

}  // namespace

ScreenCamera::ScreenCamera(const Level& level)
    : WIDTH(Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE),
      HEIGHT(Utils.SCREEN_HEIGHT * Utils.GFX_INV_SCALE),
      originalXPos((level.levelData.LEVEL_WIDTH - WIDTH) / 2),
      originalYPos((level.levelData.LEVEL_HEIGHT - HEIGHT) / 2 + REST_LIFT),
      xPos(originalXPos),
      yPos(originalYPos),
      level_(level) {
  stateMachine.setRule(IS_CENTERED_ON_LEVEL_STATE, FOLLOW_HERO_ACTION, IS_FOLLOWING_HERO_STATE);
  stateMachine.setState(IS_CENTERED_ON_LEVEL_STATE);
}

void ScreenCamera::update() {
  const Point still =
      stateMachine.currentState == IS_FOLLOWING_HERO_STATE ? followHero() : Point{originalXPos, originalYPos};
  xPos = still.x;
  yPos = still.y;
  if (shakePower_ == 0) return;

  // Stepped before the offsets are added, so the frame that ends the shake already shows the still
  // position.
  stepShake();
  xPos += roundHalfUp(std::sin(shakePhase_.x) * shakePower_);
  yPos += roundHalfUp(std::sin(shakePhase_.y) * shakePower_ * VERTICAL_SHARE);
}

void ScreenCamera::shake(double power) {
  shakePhase_.x = Random.Next() * std::numbers::pi;
  shakePhase_.y = Random.Next() * std::numbers::pi;
  shakePower_ = power;
  shakeDurationCounter_ = 0;
}

Point ScreenCamera::followHero() const {
  const LevelData& grid = level_.levelData;
  const Rect view = level_.scriptsManager.cameraArea.value_or(
      Rect{0, 0, static_cast<double>(grid.LEVEL_WIDTH), static_cast<double>(grid.LEVEL_HEIGHT)});
  const Point centred = level_.hero.centre() - Point{WIDTH, HEIGHT} * 0.5;
  return {keepInView(centred.x, WIDTH, view.x, view.right()), keepInView(centred.y, HEIGHT, view.y, view.bottom())};
}

void ScreenCamera::stepShake() {
  shakePhase_.x += phaseStep();
  shakePhase_.y += phaseStep();
  if (++shakeDurationCounter_ <= FULL_POWER_STEPS) return;
  // From the default power of 6, the twelfth step gives 3 and the seventeenth 0.09375, which
  // counts as 0.
  shakePower_ *= 0.5;
  if (shakePower_ <= LEAST_POWER) shakePower_ = 0;
}

}  // namespace vormelind
