/*
 * Fades in a black copy of the logo as a shadow, then fades in the logo itself while it rises off
 * that shadow. Both pictures share one texture and start on the same spot. The animation does not
 * decide when the screen ends: Game counts frames of its own in the hook called last in each
 * update.
 */
#include "states/LogoState.h"

#include "display/Stage.h"
#include "services/SoundSystem.h"
#include "services/TextureManager.h"
#include "services/Utils.h"
#include "states/Game.h"

namespace vormelind {
namespace {

constexpr int LIFT = 8;  // How far the logo rises above its shadow, in its own pixels.
constexpr int FRAMES_PER_LIFT = 2;
constexpr int FRAMES_PER_SHADOW_STEP = 4;
constexpr int FRAMES_PER_LOGO_STEP = 3;

// Takes four steps, 0.3, 0.6, 0.9 and then 1. The cap makes the last exactly 1, which the tests
// for alpha < 1 depend on.
void fadeInAStep(Image& image) { image.alpha = std::min(image.alpha + 0.3, 1.0); }

}  // namespace

LogoState::LogoState()
    : scale_(Utils.GFX_SCALE < 4 ? 1 : 2),
      logoShadow_(TextureManager.introTextureAtlas.getTexture("tamblewickLogo")),
      logoImage_(logoShadow_.texture()) {}

// No other screen shows the pictures of the logo and the comics, nor plays the logo's sound.
LogoState::~LogoState() {
  TextureManager.introTextureAtlas.release();
  SoundSystem.ForgetSound("logo");
}

void LogoState::enterState(Game& game) {
  game.addChild(container_);
  Utils.rootStage->devicePixelLayer = &container_;
  // Sized in screen pixels, unlike the logical pixels of the other screens' containers.
  container_.add<Quad>(Utils.SCREEN_WIDTH, Utils.SCREEN_HEIGHT, Utils.rootStage->colour);
  // The shadow is added first, so the logo is drawn over it.
  for (Image* const image : {&logoShadow_, &logoImage_}) {
    image->centrePivot();
    image->setScale(scale_);
    image->moveTo(Utils.SCREEN_WIDTH / 2.0 - LIFT * scale_, Utils.SCREEN_HEIGHT / 2.0 + LIFT * scale_);
    image->alpha = 0;
    container_.addChild(*image);
  }
  logoShadow_.tint = BLACK;
  game.enterLogoState();
}

void LogoState::updateState(Game& game) {
  if (++soundCounter_ == 1) SoundSystem.PlaySound("logo");
  ++fadeCounter_;
  logoShadow_.alpha < 1 ? showShadow() : liftLogo();
  game.updateLogoState();
}

void LogoState::showShadow() {
  if (fadeCounter_ < FRAMES_PER_SHADOW_STEP) return;
  fadeInAStep(logoShadow_);
  // Filling the counter in advance makes the logo's first step fall in the very next frame.
  fadeCounter_ = logoShadow_.alpha < 1 ? 0 : FRAMES_PER_LOGO_STEP;
}

void LogoState::liftLogo() {
  if (fadeCounter_ >= FRAMES_PER_LOGO_STEP) {
    fadeCounter_ = 0;
    fadeInAStep(logoImage_);
  }
  // Rises one logo pixel every second frame and stops at 8, after 16 calls. On the fifth call the
  // lift is 2, or 4 screen pixels at scale 2.
  const int lift = std::min(++liftCounter_ / FRAMES_PER_LIFT, LIFT) * scale_;
  logoImage_.moveTo(logoShadow_.x - lift, logoShadow_.y - lift);
}

}  // namespace vormelind
