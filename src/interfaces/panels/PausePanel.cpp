/*
 * Shows the standing of a paused attempt and turns its buttons into flags. The column is built
 * once, while popUp() refreshes the numbers and pictures, because they change between pauses.
 * Continuing goes through popOut(); quitting and restarting raise their own flag and leave at
 * once, without touching `choice`.
 */
#include "interfaces/panels/PausePanel.h"

#include <string>

#include "interfaces/HudImage.h"
#include "interfaces/SoundSwitches.h"

namespace vormelind {
namespace {

constexpr double BUTTON_STEP = 40;
constexpr double LINE_Y = 51;
constexpr double BOARD_Y = 45;
constexpr double POPSICLES_Y = 10;
constexpr double POPSICLE_GAP = 16;

}  // namespace

PausePanel::PausePanel()
    : LevelPanel("PausePanel", "pause", Layout::withColumn()), textContainer_(bluePanel_.WIDTH / 2) {
  initButtons();
  bluePanel_.drawLine(PADDING, LINE_Y, bluePanel_.WIDTH - 2 * PADDING, LINE_THICKNESS);
  textContainer_.moveTo(bluePanel_.WIDTH / 2, BOARD_Y);
  bluePanel_.addChild(textContainer_);
  initPopsicles();
}

void PausePanel::popUp() {
  LevelPanel::popUp();
  textContainer_.updateAmounts();
  for (const auto& [picture, image] : popsicles_) {
    // The images are built with the revealed look, so both cases are set here.
    image->setTexture(hudTexture(picture.isTaken() ? picture.revealed : picture.hidden));
  }
}

void PausePanel::initButtons() {
  // Rows start at 5, 45, 85 and 125. The column itself rests at y 0, so the top margin is added
  // here.
  const auto rowY = [](int row) { return MARGIN + row * BUTTON_STEP; };
  auto& continueButton = buttonsContainer_.add<HudButton>("continueButton", "playButton", 0, rowY(0));
  auto& levelSelectButton = buttonsContainer_.add<HudButton>("quitButton", "levelSelectButton", 0, rowY(1));
  auto& repeatButton = buttonsContainer_.add<HudButton>("repeatButton", "repeatButton", 0, rowY(2));
  auto& switches = buttonsContainer_.add<SoundSwitches>("level" + std::to_string(Utils.Chapter()));
  switches.y = rowY(3);

  const auto quit = [this] {
    QUIT_FLAG = true;
    getOut();
  };
  const auto restart = [this] {
    // Runs only for an accepted press, so refused ones are not counted.
    ++Utils.AdCounter;
    REPEAT_FLAG = true;
    getOut();
  };
  onPress(continueButton, "selectGo", [this] { popOut(); });
  onPress(levelSelectButton, "selectBack", quit, WhileEntering::Touchable);
  onPress(repeatButton, "selectGo", restart, WhileEntering::Touchable);
  // The switches do not go through onPress(), so they are given the same test to ask themselves.
  switches.takesPresses = [this] { return takesPresses(); };
}

void PausePanel::initPopsicles() {
  auto& row = bluePanel_.add<Container>();
  double left = 0;
  for (const PopsiclePicture& picture : popsiclesOfLevel()) {
    auto& image = row.add<HudImage>(picture.revealed, left);
    popsicles_.push_back({picture, &image});
    left += image.width() + POPSICLE_GAP;
  }
  // Centred last, because the row's width is known only once its images are in.
  row.moveTo(wholePart((bluePanel_.WIDTH - row.width()) / 2), POPSICLES_Y);
}

}  // namespace vormelind
