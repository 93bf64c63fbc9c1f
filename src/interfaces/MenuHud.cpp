/*
 * Places the menu's fixed buttons and fades the left-hand ones in and out with the bestiary.
 */
#include "interfaces/MenuHud.h"

#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double MARGIN = 4;
constexpr int FRAMES_PER_FADE_STEP = 2;
constexpr double FADE_STEP = 0.4;

}  // namespace

MenuHud::MenuHud()
    : optionsButton(addButton("optionsButton")),
      scoresButton(addButton("scoresButton")),
      googleButton(addButton("googleButton")),
      popsiclesPanel(add<PopsiclesPanel>()),
      facebookButton(addButton("facebookButton")) {
  double left = Utils.LogicalWidth();
  // Each button moves `left` on by its own width, so they stand edge to edge, the options button
  // rightmost.
  for (HudButton* const button : {&optionsButton, &scoresButton, &googleButton}) button->x = left -= button->width();
  popsiclesPanel.moveTo(MARGIN, MARGIN);
  facebookButton.moveTo(MARGIN, SharedSettings::LOGICAL_HEIGHT - MARGIN - facebookButton.height());
}

void MenuHud::update(bool showsBestiary) {
  const double goal = showsBestiary ? 0 : 1;
  if (popsiclesPanel.alpha == goal || ++alphaCounter_ < FRAMES_PER_FADE_STEP) return;
  alphaCounter_ = 0;
  // The clamp lands exactly on the goal, which the equality tests rely on: 1, 0.6, 0.2, 0 takes
  // three steps, or six frames.
  const double faded = std::clamp(popsiclesPanel.alpha + (showsBestiary ? -FADE_STEP : FADE_STEP), 0.0, 1.0);
  popsiclesPanel.alpha = facebookButton.alpha = faded;
  if (faded == goal) facebookButton.touchable = !showsBestiary;
}

}  // namespace vormelind
