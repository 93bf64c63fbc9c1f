// The panels that interrupt a level and let it go on: pause, help and the rating prompt.
#include <gmock/gmock.h>

#include "display/Button.h"
#include "replay/StateReport.h"
#include "services/Clients.h"
#include "services/StringsManager.h"
#include "states/Attempt.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int EXIT_FRAMES = 6;

bool looksPressed(std::string_view button) { return dynamic_cast<const Button&>(*findShown(button)).isPressed(); }

TEST(Pause, HoldsTheLevelAndResumesItWhereItStopped) {
  Attempt game(WINNING_ROOM, 2);
  game.wait(Level::INTRO_FRAMES + 5);
  EXPECT_EQ(findShown("helpButton"), nullptr);

  for (int round = 0; round < 2; ++round) {
    const double place = game.hero().xPos;
    game.speaker.effects.clear();
    game.pause();
    game.wait(50);
    EXPECT_EQ(reportState(game)["panel"], "PausePanel");

    press(game, "continueButton");
    game.wait(EXIT_FRAMES - 1);
    EXPECT_EQ(game.panel(), "PausePanel");
    game.wait(1);
    EXPECT_EQ(findShown("PausePanel"), nullptr);
    EXPECT_EQ(reportState(game)["panel"], nullptr);
    EXPECT_EQ(game.hero().xPos, place);
    game.wait(1);
    EXPECT_GT(game.hero().xPos, place);
  }
}

TEST(Pause, ButtonsActOnlyBetweenEntranceAndExit) {
  Attempt game(WINNING_ROOM, 2);
  game.waitOutFade();
  press(game, "pauseButton");
  game.wait(Attempt::ENTRANCE_FRAMES);
  for (const std::string_view button : {"continueButton", "quitButton", "repeatButton", "musicOnButton"}) {
    game.down(middleOf(button));
    EXPECT_EQ(looksPressed(button), button != "continueButton") << button;
    game.up();
  }
  game.wait(1);
  EXPECT_THAT(game.speaker.effects, ElementsAre("selectGo"));

  press(game, "continueButton");
  press(game, "quitButton");
  press(game, "musicOnButton");
  game.wait(EXIT_FRAMES);
  EXPECT_EQ(game.panel(), "");
  EXPECT_EQ(game.heard("selectBack"), 0);
  EXPECT_TRUE(Utils.MusicOn);
}

TEST(Pause, ACancelledPressDoesNothing) {
  Attempt game(WINNING_ROOM, 2);
  game.pause();
  game.down(middleOf("quitButton"));
  game.main.deactivate();
  game.main.activate();
  EXPECT_FALSE(looksPressed("quitButton"));
  game.up();
  game.wait(30);
  EXPECT_EQ(game.panel(), "PausePanel");
}

TEST(Pause, RestartBeginsAfreshAndQuitLeadsToTheMenuWithNothingRecorded) {
  Attempt game(WINNING_ROOM, 2);
  game.waitUntil([] { return Utils.PlayerPopsiclesDisplay != 0; });
  game.pause();
  game.leaveBy("repeatButton");
  game.waitOutFade();
  EXPECT_EQ(game.panel(), "");
  EXPECT_EQ(Utils.CurrentLevel, 2);
  EXPECT_EQ(Utils.PlayerPopsicles, 0);
  EXPECT_EQ(Utils.AdCounter, 1);

  game.pause();
  game.leaveBy("quitButton");
  EXPECT_EQ(game.screen(), "MenuState");
  EXPECT_EQ(game.onDisk(), progressUpTo(2));
}

TEST(Pause, TheSwitchesActAndAreSavedAtOnce) {
  const struct {
    std::string_view button, music;
    int clicks;
    bool musicOn, soundOn;
  } presses[] = {
      {"musicOnButton", "", 1, false, true},
      {"soundOnButton", "", 0, false, false},
      {"musicOffButton", "level2", 0, true, false},
      {"soundOffButton", "level2", 1, true, true},
  };
  Attempt game(WINNING_ROOM, 22);
  game.pause();
  for (const auto& expected : presses) {
    SCOPED_TRACE(expected.button);
    game.wait(FRAMES_PER_SECOND);
    game.speaker.effects.clear();
    press(game, expected.button);
    EXPECT_EQ(game.speaker.music, expected.music);
    EXPECT_EQ(game.heard("selectGo"), expected.clicks);
    EXPECT_EQ(game.onDisk().MusicOn, expected.musicOn);
    EXPECT_EQ(game.onDisk().SoundOn, expected.soundOn);
  }
}

TEST(Pause, OpensOnReturnFromTheBackgroundAheadOfTheHelp) {
  Attempt game(WINNING_ROOM, 1);
  game.main.deactivate();
  game.main.activate();
  game.waitForPanel("PausePanel");
  press(game, "continueButton");
  game.wait(EXIT_FRAMES + 1);
  EXPECT_EQ(game.panel(), "HelpPanel");
}

TEST(ButtonBar, IsDeadOnceBrumoHasReachedTheExit) {
  Attempt game(WINNING_ROOM, 2);
  game.waitUntil([&] { return game.hero().stateMachine.currentState == Hero::IS_LEVEL_COMPLETE_STATE; });
  game.down(middleOf("pauseButton"));
  EXPECT_FALSE(looksPressed("pauseButton"));
  game.up();
  game.wait(1);
  EXPECT_EQ(game.panel(), "");
}

TEST(ButtonBar, IgnoresAPressThatEndsUnderAPanel) {
  Attempt game(WINNING_ROOM, 4, progressUpTo(5));
  game.waitOutFade();
  press(game, "helpButton");
  game.down(middleOf("pauseButton"));
  game.waitForPanel("HelpPanel");
  game.up();
  press(game, "continueButton");
  game.wait(EXIT_FRAMES + 1);
  EXPECT_EQ(game.panel(), "");
  EXPECT_FALSE(game.level().FREEZE_FLAG);
}

TEST(Help, OpensByItselfUntilTheLevelIsWonAndByItsButtonAfterwards) {
  Attempt game(WINNING_ROOM, 8);
  for (const bool wins : {false, true}) {
    game.speaker.effects.clear();
    game.wait(1);
    ASSERT_EQ(game.panel(), "HelpPanel");
    EXPECT_EQ(boundsOf("continueButton").y, 119);
    EXPECT_THAT(game.speaker.effects, IsEmpty());
    EXPECT_THAT(shownPictures(), Contains("tutorial8Sprite"));
    EXPECT_THAT(shownTexts(), Contains(StringsManager.Text("tutorial_text_8")));

    game.waitOutFade();
    press(game, "continueButton");
    game.wait(EXIT_FRAMES);
    wins ? game.waitForPanel("LevelCompletePanel") : game.pause();
    game.leaveBy("repeatButton");
    EXPECT_EQ(game.onDisk().levelTutorials[3], wins);
  }

  game.speaker.effects.clear();
  game.waitOutFade();
  EXPECT_EQ(game.panel(), "");
  press(game, "helpButton");
  game.wait(1);
  EXPECT_EQ(game.panel(), "HelpPanel");
  EXPECT_EQ(boundsOf("continueButton").y, SharedSettings::LOGICAL_HEIGHT);
  EXPECT_THAT(game.speaker.effects, ElementsAre("selectGo"));
}

// Restarts the level until the prompt opens, and gives the number of starts that took, or 0 if it never did.
int startsUntilPrompt(Attempt& game) {
  for (int starts = 1; starts <= 25; ++starts) {
    game.wait(1);
    game.waitOutFade();
    if (game.panel() == "RatePanel") return starts;
    game.pause();
    game.leaveBy("repeatButton");
  }
  return 0;
}

TEST(Rating, IsAskedAtTheTenthStartAndEachAnswerCountsOnce) {
  const struct {
    std::string_view button, sound;
    int rateMe, popsicles, storePages, startsUntilNext;
  } answers[] = {
      {"yesButton", "selectGo", -1, 10, 1, 0},
      {"laterButton", "selectGo", 0, 0, 0, 11},  // Counting the start that has just been interrupted.
      {"noButton", "selectBack", -1, 0, 0, 0},
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.button);
    Attempt game(WINNING_ROOM, 2);
    ASSERT_EQ(startsUntilPrompt(game), 10);
    game.speaker.effects.clear();
    press(game, answer.button);
    press(game, "yesButton");
    EXPECT_THAT(game.speaker.effects, ElementsAre(answer.sound));
    EXPECT_EQ(game.onDisk().rateMe, answer.rateMe);
    EXPECT_EQ(game.onDisk().totalPopsicles, answer.popsicles);
    EXPECT_EQ(std::ranges::count(game.sent, "open " + std::string(BuildSettings::STORE_PAGE)), answer.storePages);

    game.wait(EXIT_FRAMES);
    EXPECT_EQ(startsUntilPrompt(game), answer.startsUntilNext);
  }
}

}  // namespace
}  // namespace vormelind
