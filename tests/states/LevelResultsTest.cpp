// Winning, losing and skipping a level: what is saved, what is sent, and where each button leads.
#include <gmock/gmock.h>

#include "services/Clients.h"
#include "services/StringsManager.h"
#include "states/Attempt.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int STEPS_TO_WIN = 3;
constexpr int SKIP_FRAMES = 20;

SaveData withPopsicles(int popsicles, SaveData save) {
  save.totalPopsicles = save.popsiclesCollected = popsicles;
  return save;
}

std::string score(int chapter, int steps) {
  return std::string(GameServicesClient::LEADERBOARDS[chapter - 1]) + '=' + std::to_string(steps);
}

TEST(Win, KeepsNewPopsiclesAndBetterSteps) {
  const struct {
    int ownedBefore, recordBefore;
    int owned, gained, record;
    bool isNewRecord;
  } cases[] = {
      {0, SaveData::NEVER_FINISHED, 3, 2, STEPS_TO_WIN, true},
      {5, STEPS_TO_WIN + 1, 7, 1, STEPS_TO_WIN, true},
      {3, STEPS_TO_WIN, 3, 0, STEPS_TO_WIN, false},
      {4, 1, 7, 2, 1, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.recordBefore);
    SaveData save = progressUpTo(7);
    save.levelPopsicles[6] = each.ownedBefore;
    save.levelSteps[6] = each.recordBefore;
    save.totalPopsicles = 1;
    save.popsiclesCollected = 6;
    Attempt game(WINNING_ROOM, 7, save);
    game.waitForOpening("LevelCompletePanel");

    save.levelUnlocked[7] = true;
    save.levelPopsicles[6] = each.owned;
    save.levelSteps[6] = each.record;
    save.totalPopsicles += each.gained;
    save.popsiclesCollected += each.gained;
    EXPECT_EQ(game.onDisk(), save);
    EXPECT_THAT(game.sent, IsEmpty());

    game.wait(Attempt::ENTRANCE_FRAMES);
    EXPECT_THAT(shownTexts(), IsSupersetOf({std::to_string(STEPS_TO_WIN), std::to_string(each.record)}));
    EXPECT_THAT(shownTexts(), Contains("NEW RECORD!").Times(each.isNewRecord ? 1 : 0));
  }
}

// Brumo's win lands 36 updates after he reaches the exit. A trip to the background at any point of that wait, the
// win's own frame included, must neither open the pause panel nor count the level's end twice.
TEST(Win, CannotBeLostToATripToTheBackground) {
  for (const int delay : {0, 20, 35, 36}) {
    SCOPED_TRACE(delay);
    Attempt game(WINNING_ROOM, 7);
    game.waitUntil([&] { return game.hero().stateMachine.currentState == Hero::IS_LEVEL_COMPLETE_STATE; });
    game.wait(delay);
    game.main.deactivate();
    game.main.activate();
    game.waitUntil([&] { return !game.panel().empty(); });
    EXPECT_EQ(game.panel(), "LevelCompletePanel");
    game.wait(Attempt::ENTRANCE_FRAMES);
    EXPECT_EQ(Utils.AdCounter, 1);
    EXPECT_TRUE(game.onDisk().levelUnlocked[7]);
  }
}

TEST(Win, EachButtonLeadsWhereItSays) {
  const struct {
    int level, openUpTo;
    std::string_view button, screen;
    int levelAfter, chapterAfter;
  } cases[] = {
      {7, 7, "nextLevelButton", "LevelState", 8, 1},   {7, 7, "repeatButton", "LevelState", 7, 1},
      {7, 7, "quitButton", "MenuState", 7, 1},         {20, 20, "nextLevelButton", "MenuState", 20, 2},
      {20, 21, "quitButton", "MenuState", 20, 2},      {40, 41, "repeatButton", "LevelState", 40, 2},
      {40, 40, "nextLevelButton", "MenuState", 40, 3}, {60, 60, "nextLevelButton", "MenuState", 60, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::to_string(each.level).append(each.button));
    SaveData save = progressUpTo(each.openUpTo);
    save.lastChapter = chapterOf(each.level);
    Attempt game(WINNING_ROOM, each.level, save);
    game.waitForPanel("LevelCompletePanel");
    game.leaveBy(each.button);
    EXPECT_EQ(game.screen(), each.screen);
    EXPECT_EQ(Utils.CurrentLevel, each.levelAfter);
    EXPECT_EQ(Utils.CurrentChapter, each.chapterAfter);
    EXPECT_EQ(game.onDisk().lastChapter, each.chapterAfter);
  }
}

TEST(Win, ASecondPressThatEndsUnderTheFadeDoesNotPassALevelBy) {
  Attempt game(WINNING_ROOM, 2);
  game.waitForPanel("LevelCompletePanel");
  press(game, "nextLevelButton");
  game.down(middleOf("nextLevelButton"));
  game.wait(2);
  game.up();
  game.waitForNextScreen();
  EXPECT_EQ(Utils.CurrentLevel, 3);
}

TEST(Win, TheEndOfAChapterIsAnnouncedOnceAndSentEveryTime) {
  const struct {
    int chapter;
    bool isFirstTime, unlocksCard;
    int chapterToUnlock;
  } cases[] = {{1, true, true, 2}, {2, true, true, 3}, {3, true, false, 4}, {1, false, false, 0}};
  for (const auto& [chapter, isFirstTime, unlocksCard, chapterToUnlock] : cases) {
    SCOPED_TRACE(chapterToUnlock);
    const int level = lastLevelOf(chapter);
    Attempt game(WINNING_ROOM, level, progressUpTo(isFirstTime ? level : level + 1));
    game.waitForPanel("LevelCompletePanel");
    EXPECT_TRUE(game.onDisk().levelUnlocked[level]);
    EXPECT_EQ(Utils.UnlockFirstTime, unlocksCard);
    EXPECT_EQ(Utils.ChapterToUnlock, chapterToUnlock);
    EXPECT_EQ(findShown("repeatButton") == nullptr, isFirstTime);
    EXPECT_EQ(findShown("quitButton") == nullptr, isFirstTime);
    EXPECT_THAT(game.sent,
                ElementsAre(GameServicesClient::ACHIEVEMENTS[chapter - 1], score(chapter, 190 + STEPS_TO_WIN)));
  }
}

TEST(Win, SendsWhatIsDueIfTheServicesAreThere) {
  const std::string first(BuildSettings::ACHIEVEMENT_POPSICLES_25);
  const std::string second(BuildSettings::ACHIEVEMENT_POPSICLES_50);
  const struct {
    int collected, openUpTo;
    bool available;
    std::vector<std::string> sent;
  } cases[] = {
      {22, 40, true, {}},      {23, 40, true, {first}},
      {47, 40, true, {first}}, {48, 41, true, {first, second, score(2, 190 + STEPS_TO_WIN)}},
      {48, 41, false, {}},
  };
  for (const auto& [collected, openUpTo, available, sent] : cases) {
    Attempt game(WINNING_ROOM, 30, withPopsicles(collected, progressUpTo(openUpTo)));
    game.servicesAreAvailable = available;
    game.waitForPanel("LevelCompletePanel");
    EXPECT_EQ(game.sent, sent) << collected;
    EXPECT_EQ(game.onDisk().popsiclesCollected, collected + 2);
  }
}

TEST(Loss, RecordsNothingAndOffersAnotherTryOrTheMenu) {
  Attempt game(LOSING_ROOM, 2);
  game.waitForPanel("GameOverPanel");
  int promotions = 0;
  const Subscription answers = Clients.crossPromotion->contentDismissed.listen([&](auto) { ++promotions; });
  press(game, "moreGamesButton");
  game.wait(30);
  EXPECT_EQ(promotions, 1);

  game.leaveBy("repeatButton");
  EXPECT_EQ(Utils.CurrentLevel, 2);
  EXPECT_EQ(game.speaker.music, "level1");
  game.waitForPanel("GameOverPanel");
  game.leaveBy("quitButton");
  EXPECT_EQ(game.screen(), "MenuState");
  EXPECT_EQ(game.onDisk(), progressUpTo(2));
}

TEST(Skip, IsOfferedOnlyWhileItWouldOpenALevel) {
  for (const auto& [level, openUpTo, isOffered] : {std::tuple{7, 7, true}, {7, 8, false}, {60, 60, false}}) {
    Attempt game(LOSING_ROOM, level, withPopsicles(9, progressUpTo(openUpTo)));
    game.waitForPanel("GameOverPanel");
    EXPECT_EQ(findShown("balloonButton") != nullptr, isOffered) << level;
    EXPECT_THAT(shownTexts(), Contains("09").Times(isOffered ? 1 : 0)) << level;
  }
}

TEST(Skip, IsRefusedWithFourPopsicles) {
  const SaveData save = withPopsicles(4, progressUpTo(2));
  Attempt game(LOSING_ROOM, 2, save);
  game.waitForPanel("GameOverPanel");
  game.speaker.effects.clear();
  press(game, "balloonButton");
  game.wait(2 * SKIP_FRAMES);
  EXPECT_THAT(game.speaker.effects, ElementsAre("hurt"));
  game.leaveBy("repeatButton");
  EXPECT_EQ(Utils.CurrentLevel, 2);
  EXPECT_EQ(SaveManager.LocalData, save);
}

TEST(Skip, IsSavedTogetherWithItsPrice) {
  for (const bool isFree : {false, true}) {
    SCOPED_TRACE(isFree);
    SaveData save = withPopsicles(5, progressUpTo(5));
    save.freeSkip = isFree ? 1 : 0;
    Attempt game(LOSING_ROOM, 5, save);
    game.waitForPanel("HelpPanel");
    press(game, "continueButton");
    game.waitForPanel("GameOverPanel");
    EXPECT_THAT(shownPictures(), Contains("requiredPopsicles").Times(isFree ? 0 : 1));

    press(game, "balloonButton");
    press(game, "balloonButton");
    for (int update = 1; update < SKIP_FRAMES; ++update) {
      game.wait(1);
      ASSERT_EQ(game.onDisk(), save) << update;
      EXPECT_THAT(shownTexts(), Contains(update < 2 ? "05" : "00").Times(isFree ? 0 : 1)) << update;
      EXPECT_THAT(shownTexts(), Contains(StringsManager.Text("skip_level")).Times(update % 4 < 2 ? 1 : 0)) << update;
    }
    game.wait(1);
    save.freeSkip = 0;
    save.totalPopsicles = isFree ? 5 : 0;
    save.levelUnlocked[5] = save.levelTutorials[2] = true;
    save.levelSteps[4] = 99;
    EXPECT_EQ(game.onDisk(), save);
    EXPECT_EQ(game.heard("confirmLong"), 1);

    game.waitForNextScreen();
    EXPECT_EQ(game.screen(), "LevelState");
    EXPECT_EQ(Utils.CurrentLevel, 6);
  }
}

TEST(Skip, OfAChaptersLastLevelLeadsToTheNextChaptersCard) {
  Attempt game(LOSING_ROOM, 20, withPopsicles(30, progressUpTo(20)));
  game.waitForPanel("GameOverPanel");
  press(game, "balloonButton");
  game.wait(SKIP_FRAMES);
  EXPECT_THAT(game.sent, ElementsAre(BuildSettings::ACHIEVEMENT_CHAPTER_1, score(1, 190 + 99)));
  EXPECT_TRUE(Utils.UnlockFirstTime);
  EXPECT_EQ(Utils.ChapterToUnlock, 2);
  EXPECT_EQ(game.onDisk().lastChapter, 2);
  game.waitForNextScreen();
  EXPECT_EQ(game.screen(), "MenuState");
}

TEST(Skip, OnceGrantedCannotBeLostToAButton) {
  const struct {
    int framesBefore, framesAfter;
  } cases[] = {{0, Attempt::ENTRANCE_FRAMES + 1}, {Attempt::ENTRANCE_FRAMES, 0}};
  for (const auto& [framesBefore, framesAfter] : cases) {
    Attempt game(LOSING_ROOM, 2, withPopsicles(5, progressUpTo(2)));
    game.waitForOpening("GameOverPanel");
    game.wait(framesBefore);
    press(game, "balloonButton");
    game.wait(framesAfter);
    game.leaveBy("repeatButton");
    EXPECT_EQ(Utils.CurrentLevel, 3) << framesBefore;
  }
}

TEST(Skip, CannotBeBoughtOnceAButtonHasDecided) {
  Attempt game(LOSING_ROOM, 2, withPopsicles(5, progressUpTo(2)));
  game.waitForPanel("GameOverPanel");
  press(game, "repeatButton");
  game.leaveBy("balloonButton");
  EXPECT_EQ(Utils.CurrentLevel, 2);
  EXPECT_EQ(SaveManager.getPopsiclesAmount(), 5);
}

}  // namespace
}  // namespace vormelind
