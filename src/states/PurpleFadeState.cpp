/*
 * Steps the alpha of a screen-sized quad by a quarter every second update, up while the game is
 * fading out and down otherwise, and tells the game when it reaches the end.
 */
#include "states/PurpleFadeState.h"

#include "services/Utils.h"
#include "states/Game.h"

namespace vormelind {
namespace {

constexpr Colour COLOUR = 0x738DFF;
constexpr double ALPHA_STEP = 0.25;
constexpr int FRAMES_PER_STEP = 2;
constexpr int FADE_IN_DELAY = 2;

}  // namespace

PurpleFadeState::PurpleFadeState() : cover_(Utils.LogicalWidth(), SharedSettings::LOGICAL_HEIGHT, COLOUR) {
  cover_.setScale(Utils.GFX_SCALE);
}

void PurpleFadeState::enterState(Game& game) {
  delayCounter_ = 0;
  cover_.alpha = game.fadingOut ? 0 : 1;
  game.addChild(cover_);
}

void PurpleFadeState::updateState(Game& game) {
  game.addChild(cover_);  // Back on top of whatever the screen has just added.
  // Holds the full cover for two updates; the third is the first to count towards a step.
  if (!game.fadingOut && delayCounter_++ < FADE_IN_DELAY) return;
  if (++alphaCounter_ < FRAMES_PER_STEP) return;

  alphaCounter_ = 0;
  if (game.fadingOut) {
    cover_.alpha = std::min(cover_.alpha + ALPHA_STEP, 1.0);
    // Quarters are exact in binary, so four steps from 0 give exactly 1.
    if (cover_.alpha == 1) game.FADE_OUT_FLAG = true;
  } else {
    cover_.alpha -= ALPHA_STEP;
    if (cover_.alpha <= 0) game.removeFader();
  }
}

void PurpleFadeState::exitState(Game& /*game*/) { cover_.removeFromParent(); }

}  // namespace vormelind
