// Every text of the panels over a level can be read in full, in every language and on both screen shapes.
#include <gmock/gmock.h>

#include "interfaces/panels/GameOverPanel.h"
#include "interfaces/panels/HelpPanel.h"
#include "interfaces/panels/LevelCompletePanel.h"
#include "interfaces/panels/PausePanel.h"
#include "interfaces/panels/RatePanel.h"
#include "services/SaveManager.h"
#include "support/TextCheck.h"

namespace vormelind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void expectReadable(LevelPanel&& panel) {
  panel.popUp();
  EXPECT_THAT(textFaults(panel), IsEmpty()) << panel.name;
}

TEST(PanelTexts, FitInEveryLanguageOnBothShapes) {
  for (const ReplayOptions& options : everyLanguageAndShape()) {
    SCOPED_TRACE(options.language + " on " + std::to_string(options.size.width));
    const Replay replay(options);
    Utils.PlayerSteps = SaveManager.LocalData.levelSteps[0] = SharedSettings::MAX_STEPS;
    SaveManager.LocalData.totalPopsicles = 122;  // Every popsicle, and the reward for a rating.

    LevelCompletePanel win;
    win.setNewRecord();
    expectReadable(std::move(win));
    expectReadable(PausePanel());
    expectReadable(RatePanel());
    expectReadable(GameOverPanel());
    for (const int level : SharedSettings::TUTORIAL_LEVELS) {
      Utils.CurrentLevel = level;
      expectReadable(HelpPanel());
    }
  }
}

TEST(PanelTexts, TheCheckFindsEachKindOfFault) {
  const Replay replay;
  BluePanel frame(60, 40);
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
