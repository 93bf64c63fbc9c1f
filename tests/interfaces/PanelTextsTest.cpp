// Every text of the panels over a level can be read in full, in every language and on both screen shapes.
#include <gmock/gmock.h>

#include "interfaces/panels/GameOverPanel.h"
#include "interfaces/panels/HelpPanel.h"
#include "interfaces/panels/LevelCompletePanel.h"
#include "interfaces/panels/PausePanel.h"
#include "interfaces/panels/RatePanel.h"
#include "services/SaveManager.h"
#include "services/StringsManager.h"
#include "support/Shown.h"
#include "support/TextCheck.h"

namespace vormelind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rvalue reference lets a panel be made in the call itself. `std::move(win)` is only a cast,
// and nothing is moved out of `win` here. The texts are checked right after popUp, before any
// update.
void expectReadable(LevelPanel&& panel) {
  panel.popUp();
  EXPECT_THAT(textFaults(panel), IsEmpty()) << panel.name;
}

TEST(PanelTexts, FitInEveryLanguageOnBothShapes) {
  for (const ReplayOptions& options : everyLanguageAndShape()) {
    SCOPED_TRACE(options.language + " on " + std::to_string(options.size.width));
    const Replay replay(options);
    // Both the attempt and the record of the first level get the highest count, so that the step
    // numbers are at their longest.
    Utils.PlayerSteps = SaveManager.LocalData.levelSteps[0] = SharedSettings::MAX_STEPS;
    SaveManager.LocalData.totalPopsicles = 122;  // Every popsicle, and the reward for a rating.

    LevelCompletePanel win;
    win.setNewRecord();
    expectReadable(std::move(win));
    expectReadable(PausePanel());
    expectReadable(RatePanel());
    expectReadable(GameOverPanel());
    for (const int level : SharedSettings::TUTORIAL_LEVELS) {
      // The help differs by level, so each tutorial level gets a panel of its own, built after
      // CurrentLevel is set.
      Utils.CurrentLevel = level;
      expectReadable(HelpPanel());
    }
  }
}

// The help's text field reaches up to the line that divides the frame, so the texts themselves must stop short of it.
TEST(PanelTexts, TheHelpTextsStopShortOfTheDivider) {
  for (const ReplayOptions& options : everyLanguageAndShape()) {
    SCOPED_TRACE(options.language + " on " + std::to_string(options.size.width));
    const Replay replay(options);
    const double frameWidth = Utils.LogicalWidth() - 10;
    // With a logical width of 300, say, the frame is 290 wide, the divider stands at 174 - 1 =
    // 173, and the field is 174 - 6 = 168 wide.
    const double divider = wholePart(frameWidth * 0.6) - 1;
    for (const int level : SharedSettings::TUTORIAL_LEVELS) {
      Utils.CurrentLevel = level;
      HelpPanel panel;
      const std::string_view text = StringsManager.Text("tutorial_text_" + std::to_string(level));
      const TextField* field = nullptr;
      for (const DisplayObject* object : shownIn(panel)) {
        const auto* each = dynamic_cast<const TextField*>(object);
        if (each && each->text() == text) field = each;
      }
      // ASSERT rather than EXPECT, because the lines below read through the pointer.
      ASSERT_NE(field, nullptr) << level;
      EXPECT_NEAR(field->localBounds().width, frameWidth * 0.6 - 6, 1e-9);
      EXPECT_LT(field->x + field->textBounds().right(), divider) << level;
    }
  }
}

TEST(PanelTexts, TheCheckFindsEachKindOfFault) {
  const Replay replay;
  BluePanel frame(60, 40);
  // A field is 40 wide in a frame of 60: at 10 it ends at 50, inside, and at 40 it ends at 80,
  // outside. FINE shares its place with the texts that do not show in full and draws no complaint.
  // The faults come in the order of adding.
  const auto addText = [&](std::string_view text, double left) {
    frame.add<TextField>(40, 10, text, SharedSettings::GetSmallFont()).moveTo(left, 10);
  };
  addText("FINE", 10);
  addText("TWO LINES", 10);
  addText("☃", 10);
  addText("ASIDE", 40);
  addText("", 10);
  EXPECT_THAT(textFaults(frame), ElementsAre("does not show in full: TWO LINES", "does not show in full: ☃",
                                             "sticks out of its panel: ASIDE", "a text is empty"));
}

}  // namespace
}  // namespace vormelind
