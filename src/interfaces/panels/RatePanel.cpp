/*
 * Asks a question with three buttons over a row of popsicle pictures and stores what the player
 * answers. Each button ends in answer(), which puts the choice in the save data and in
 * Utils.RateCounter, saves, and closes the panel. The yes button gets there through rate(), which
 * adds the reward first and opens the store page afterwards.
 */
#include "interfaces/panels/RatePanel.h"

#include "interfaces/Buttons.h"
#include "interfaces/HudImage.h"
#include "interfaces/panels/PopsiclePictures.h"
#include "services/Clients.h"
#include "services/SaveManager.h"
#include "services/StringsManager.h"

namespace vormelind {
namespace {

constexpr int REWARD = 10;
constexpr int ASK_AGAIN = 0;
// Stored after a yes as well as after a no.
constexpr int NEVER_ASK = -1;

constexpr double MESSAGE_Y = 12;
// As shares of the frame.
constexpr double MESSAGE_WIDTH = 0.8;
constexpr double MESSAGE_HEIGHT = 0.5;
constexpr double POPSICLE_STEP = 0.5 / 3;
constexpr double POPSICLES_Y = 0.7;

}  // namespace

RatePanel::RatePanel() : LevelPanel("RatePanel", "rate", Layout::withRow()) {
  addChildAt(bluePanel_, 1);  // This one's frame lies under its buttons, next to the wash.
  initButtons();
  initMessage();
}

void RatePanel::initButtons() {
  using Style = TextButton::Style;
  auto& yesButton = buttonsContainer_.add<TextButton>("yesButton", Style::Big, "ok");
  auto& laterButton = buttonsContainer_.add<TextButton>("laterButton", Style::TwoLines, "later", MARGIN);
  auto& noButton = buttonsContainer_.add<TextButton>("noButton", Style::Medium, "no");
  yesButton.x = Utils.LogicalWidth() - MARGIN - yesButton.width();
  noButton.x = laterButton.x + laterButton.width() + MARGIN;

  onPress(yesButton, "selectGo", [this] { rate(); });
  onPress(laterButton, "selectGo", [this] { answer(ASK_AGAIN); });
  onPress(noButton, "selectBack", [this] { answer(NEVER_ASK); });
}

void RatePanel::initMessage() {
  const double middle = bluePanel_.WIDTH / 2;
  auto& messageText = bluePanel_.add<TextField>(bluePanel_.WIDTH * MESSAGE_WIDTH, bluePanel_.HEIGHT * MESSAGE_HEIGHT,
                                                StringsManager.Text("rate_text"), SharedSettings::GetSmallFontWhite(),
                                                HAlign::Centre, VAlign::Top);
  messageText.moveTo(middle - messageText.width() / 2, MESSAGE_Y);

  const double step = bluePanel_.WIDTH * POPSICLE_STEP;
  // The row starts one step left of the middle, so it is centred for three pictures. In a frame
  // 240 wide they stand at 80, 120 and 160.
  double centre = middle - step;
  for (const PopsiclePicture& popsicle : POPSICLE_PICTURES) {
    bluePanel_.add<HudImage>(popsicle.revealed, centre, bluePanel_.HEIGHT * POPSICLES_Y).centrePivot();
    centre += step;
  }
}

// The reward is saved before the store page takes the player away.
void RatePanel::rate() {
  SaveManager.LocalData.totalPopsicles += REWARD;
  // answer() does the saving, so the reward has to be added above this call. Added below it, the
  // popsicles would stay out of this save.
  answer(NEVER_ASK);
  Clients.webOpener->open(BuildSettings::STORE_PAGE);
}

void RatePanel::answer(int rateMe) {
  SaveManager.LocalData.rateMe = Utils.RateCounter = rateMe;
  SaveManager.Save();
  popOut();
}

}  // namespace vormelind
