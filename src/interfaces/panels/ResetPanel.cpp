/*
 * Puts a title above a blue frame, two texts over the frame and two buttons below it, and carries
 * out the answer. Either button sets DONE_FLAG, so the owner has to watch that flag and learns
 * from it only that an answer was given. On a yes the game has been reset and saved by then.
 */
#include "interfaces/panels/ResetPanel.h"

#include "display/TextField.h"
#include "interfaces/Buttons.h"
#include "interfaces/panels/BluePanel.h"
#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double FRAME_Y = 24;
constexpr double LINE_FIELD_HEIGHT = 32;
constexpr double QUESTION_Y = 40;
constexpr Point DETAILS{8, 64};
constexpr double GAP_ABOVE_BUTTONS = 4;
constexpr double GAP_BETWEEN_BUTTONS = 16;

}  // namespace

ResetPanel::ResetPanel(double panelWidth, double panelHeight) {
  // The frame ends at panelHeight: for 150 it is 126 high, from 24 to 150, and the buttons start
  // at 154.
  auto& bluePanel = add<BluePanel>(panelWidth, panelHeight - FRAME_Y);
  bluePanel.y = FRAME_Y;
  bluePanel.flatten();
  initText(panelWidth, panelHeight);
  initButtons(panelWidth, panelHeight + GAP_ABOVE_BUTTONS);
}

void ResetPanel::initText(double panelWidth, double panelHeight) {
  const auto addText = [this](std::string_view key, std::string_view face, const Rect& box) {
    add<TextField>(box.width, box.height, StringsManager.Text(key), face, HAlign::Centre, VAlign::Top)
        .moveTo(box.x, box.y);
  };
  addText("reset", SharedSettings::GetBigFont(), {0, 0, panelWidth, LINE_FIELD_HEIGHT});
  addText("sure_description", SharedSettings::GetSmallFont(), {0, QUESTION_Y, panelWidth, LINE_FIELD_HEIGHT});
  addText("reset_details", SharedSettings::GetSmallFontWhite(),
          {DETAILS.x, DETAILS.y, panelWidth - 2 * DETAILS.x, panelHeight - DETAILS.y});
}

void ResetPanel::initButtons(double panelWidth, double top) {
  auto& yesButton = add<TextButton>("yesButton", TextButton::Style::Medium, "yes");
  auto& noButton = add<TextButton>("noButton", TextButton::Style::Medium, "no");
  noButton.moveTo(panelWidth - noButton.width(), top);
  // Measured from noButton, which must be placed first. With a panel 200 wide and buttons 50 wide,
  // no stands at 150 and yes at 84.
  yesButton.moveTo(noButton.x - GAP_BETWEEN_BUTTONS - yesButton.width(), top);

  yesButton.onTriggered = [this] {
    SoundSystem.PlaySound("confirmShort");
    SaveManager.ResetGame();
    // Has to follow the reset, so that the erased progress is what gets written.
    SaveManager.Save();
    DONE_FLAG = true;
  };
  noButton.onTriggered = [this] {
    SoundSystem.PlaySound("selectBack");
    DONE_FLAG = true;
  };
}

}  // namespace vormelind
