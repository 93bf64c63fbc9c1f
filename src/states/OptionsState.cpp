/*
 * Sets a column of switches and buttons beside one area that the credits and the reset question
 * take in turn. The reset button brings up the question, and the panel's DONE_FLAG tells
 * updateState() to bring back the credits. The back button only raises GET_OUT_FLAG.
 */
#include "states/OptionsState.h"

#include <utility>

#include "interfaces/SoundSwitches.h"
#include "services/SoundSystem.h"
#include "states/Game.h"

namespace vormelind {
namespace {

constexpr double MARGIN = 5;
constexpr double COLUMN_WIDTH = 64;
constexpr double ROW_STEP = 40;
constexpr double ROW_LIFT = 6;  // The switches in the top row are that much lower than a button.

// What the button column and the margins leave over. The left edge is 2 * 5 + 64 = 74, so a
// logical width of 320 would give a panel 320 - 5 - 74 = 241 wide.
Rect panelArea() {
  const double left = 2 * MARGIN + COLUMN_WIDTH;
  return {left, MARGIN, Utils.LogicalWidth() - MARGIN - left, SharedSettings::LOGICAL_HEIGHT - 2 * MARGIN};
}

}  // namespace

OptionsState::OptionsState()
    : creditsPanel_(panelArea()), resetPanel_(panelArea().width, panelArea().height - ROW_STEP) {
  container_.add<SoundSwitches>("menu").moveTo(MARGIN, MARGIN);
  addButton(1, "resetButton", "resetButton", [this] { showResetQuestion(true); });
  addButton(2, "moreGamesButton", "moreGamesBigButton", [] { Clients.RequestPromotion("more_games"); });
  addButton(3, "backButton", "backGiantButton", [this] { GET_OUT_FLAG = true; });

  resetPanel_.moveTo(creditsPanel_.x, creditsPanel_.y);
  container_.addChild(creditsPanel_);
  container_.addChild(resetPanel_);
  showResetQuestion(false);
}

void OptionsState::enterState(Game& game) { game.enterOptionsState(); }

void OptionsState::updateState(Game& game) {
  menuBackground_.update();
  // Lowers the flag while reading it, so that one answer is handled once.
  if (std::exchange(resetPanel_.DONE_FLAG, false)) {
    showResetQuestion(false);
    creditsPanel_.reset();
  }
  if (creditsPanel_.visible) creditsPanel_.update();
  game.updateOptionsState();
}

void OptionsState::addButton(int row, std::string_view displayName, std::string_view art,
                             std::function<void()> action) {
  // Row 0 belongs to the switches. Row 1 lies at 5 + 40 - 6 = 39, row 2 at 79 and row 3 at 119.
  auto& button = container_.add<HudButton>(displayName, art, MARGIN, MARGIN + row * ROW_STEP - ROW_LIFT);
  button.onTriggered = [action = std::move(action)] {
    SoundSystem.PlaySound("selectGo");
    action();
  };
}

void OptionsState::showResetQuestion(bool shown) {
  resetPanel_.visible = shown;
  creditsPanel_.visible = !shown;
}

}  // namespace vormelind
