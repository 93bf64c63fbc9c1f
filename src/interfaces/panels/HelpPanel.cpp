/*
 * Builds a help page from the current level's number and slides it in, or shows it at once for
 * quick help. Its one button pops the panel out again, and play goes on.
 */
#include "interfaces/panels/HelpPanel.h"

#include <string>
#include <utility>

#include "interfaces/HudImage.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double TEXT_SHARE = 0.6;  // Of the frame's width.

}  // namespace

HelpPanel::HelpPanel() : LevelPanel("HelpPanel", "how_to_play", Layout::withRow()) {
  onPress(addMainButton("continueButton", "playBigButton", "playButton"), "selectGo", [this] { popOut(); });
  divideFrame(TEXT_SHARE);
  if (!Utils.IsTutorialLevel()) return;

  // Level 3 reads the text "tutorial_text_3" and the picture "tutorial3Sprite", so a new tutorial
  // level needs both.
  const std::string level = std::to_string(Utils.CurrentLevel);
  auto& tutorialText = bluePanel_.add<TextField>(
      bluePanel_.WIDTH * TEXT_SHARE - PADDING, bluePanel_.HEIGHT - 2 * PADDING,
      StringsManager.Text("tutorial_text_" + level), SharedSettings::GetSmallFontWhite(), HAlign::Left, VAlign::Top);
  tutorialText.moveTo(PADDING, PADDING);

  // Midway between the dividing line and the right edge: (1 + 0.6) / 2 = 0.8 of the width.
  const Point centre{bluePanel_.WIDTH * (1 + TEXT_SHARE) / 2, bluePanel_.HEIGHT / 2};
  bluePanel_.add<HudImage>("tutorial" + level + "Sprite", centre.x, centre.y).centrePivot();
}

void HelpPanel::popUp() {
  if (std::exchange(Utils.QuickHelp, false)) {
    popUpAtOnce();
  } else {
    LevelPanel::popUp();
  }
}

}  // namespace vormelind
