// The main menu: its strip of cards, the bestiary, and the outside clients.
#include <gmock/gmock.h>

#include "services/Clients.h"
#include "states/Visit.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr double LEFT_EDGE = 0.1;
constexpr double RIGHT_EDGE = 0.9;

double stripX() { return findShown("papercraftsContainer")->x; }
auto lockedCards() { return std::ranges::count(shownPictures(), "questionMarkLocked"); }

TEST(Menu, EdgeTapsStepThroughTheCardsAndLockedOnesCannotBeChosen) {
  // The wide strip rests at -199, -398 and -596, steps of 199, 199 and 198, so the rounded places
  // are written out and not multiplied from one step.
  for (const auto& [size, rests] : {std::pair{ReplayOptions::WIDE, std::array{-199, -398, -596}},
                                    std::pair{ReplayOptions::NARROW, std::array{-185, -370, -555}}}) {
    Visit visit({}, {.size = size});
    visit.openMenu();
    // The strip is already at its first card: this tap, like the one past the last card below, may
    // add no sound to the three swaps.
    visit.tapAt(LEFT_EDGE);
    for (const int rest : rests) {
      visit.tapAt(RIGHT_EDGE);
      visit.wait(Visit::SNAP_FRAMES);
      EXPECT_EQ(stripX(), rest);
      visit.tapMiddle();
    }
    visit.tapAt(RIGHT_EDGE);
    // A chosen card would have changed the screen after 15 + 8 frames, so 40 are enough to show
    // that none was.
    visit.wait(40);
    EXPECT_THAT(visit.takeSounds(), ElementsAre("swap", "swap", "swap"));
    EXPECT_EQ(visit.screen(), "MenuState");
  }
}

TEST(Menu, ADragSnapsToTheCardThatItAimsAt) {
  const struct {
    const char* what;
    double speed;
    int frames;
    bool isCancelled;
    // `held` is where the finger has the strip, without the stretch that only begins the drag: 5
    // frames of -4 give -20. The strip stops one card's step beyond either end, so 10 frames of 32
    // hold it at 199 and not 320, and 30 of -32 at -596 - 199 = -795.
    double held, rest;
    std::string_view sound;
  } cases[] = {
      {"a nudge", -4, 5, false, -20, 0, "blip"},
      {"a flick", -40, 2, false, -64, -199, "swapQuick"},
      {"a flick that is taken away", -40, 2, true, -64, 0, "blip"},
      {"past the last card", -32, 30, false, -795, -596, "swapQuick"},
      {"the bestiary", 32, 10, false, 199, 0, "blip"},
  };
  for (const auto& drag : cases) {
    SCOPED_TRACE(drag.what);
    Visit visit;
    visit.openMenu();
    visit.dragStrip(drag.speed, drag.frames);
    EXPECT_EQ(stripX(), drag.held);
    EXPECT_EQ(findShown("facebookButton")->alpha, drag.held > 0 ? 0 : 1);
    drag.isCancelled ? visit.main.stage.cancelTouch() : visit.up();
    visit.wait(Visit::SNAP_FRAMES + 6);
    EXPECT_EQ(stripX(), drag.rest);
    EXPECT_EQ(findShown("facebookButton")->alpha, 1);
    EXPECT_THAT(visit.takeSounds(), ElementsAre(drag.sound));
  }
}

TEST(Menu, EdgeTapsDuringASnapCannotPushTheStripOffEitherEnd) {
  const struct {
    int level;
    double outwards, inwards, rest;
  } cases[] = {{41, RIGHT_EDGE, LEFT_EDGE, -596}, {21, LEFT_EDGE, RIGHT_EDGE, 0}};
  for (const auto& [level, outwards, inwards, rest] : cases) {
    Visit visit(progressUpTo(level));
    visit.openMenu();
    for (const double edge : {outwards, inwards, outwards}) visit.tapAt(edge);
    visit.wait(Visit::SNAP_FRAMES);
    // The smallest drag makes the strip snap anew, so a card that the taps had pushed out of range
    // would show in where it comes to rest.
    visit.dragStrip(1, 1);
    visit.up();
    visit.wait(Visit::SNAP_FRAMES);
    EXPECT_EQ(stripX(), rest);
    EXPECT_THAT(visit.takeSounds(), ElementsAre("swap", "swap"));
  }
}

TEST(Menu, AChoiceIsSavedAtOnceAndStartsOneFadeOnItsFifteenthFrame) {
  Visit visit(progressUpTo(22));
  visit.openMenu();
  visit.tapAt(LEFT_EDGE);
  visit.tapMiddle();
  EXPECT_EQ(visit.onDisk().lastChapter, 1);
  visit.wait(14);
  EXPECT_FALSE(visit.main.game.isFading());
  // Neither this tap nor the button may alter a choice that is waiting for its fade: no second
  // confirm sounds, and the level selection still comes.
  visit.tapMiddle();
  press(visit, "optionsButton");
  // The fade starts on the next frame, the fifteenth, and the screens change 8 frames later.
  EXPECT_EQ(visit.waitForNextScreen(), 1 + 8);
  EXPECT_EQ(visit.screen(), "LevelSelectionState");
  EXPECT_THAT(visit.takeSounds(), ElementsAre("swap", "confirmShort"));
}

TEST(Menu, AFinishedChapterUnlocksTheNextCard) {
  Visit visit(progressUpTo(20));
  visit.openMenu();
  visit.tapMiddle();
  visit.arrive();
  // The buttons count from 0, so this is level 20, the last of the first chapter.
  visit.leaveBy("19");
  visit.wait(300);
  ASSERT_EQ(visit.panel(), "LevelCompletePanel");
  press(visit, "nextLevelButton");
  visit.waitForNextScreen();
  visit.takeSounds();

  // The fade is gone 9 frames after a screen is entered, and the card is unlocked on the tenth, so
  // this tap still finds it locked.
  visit.wait(9);
  visit.tapMiddle();
  EXPECT_EQ(stripX(), -199);
  EXPECT_EQ(lockedCards(), 3);
  visit.wait(1);
  EXPECT_EQ(lockedCards(), 2);
  EXPECT_THAT(visit.takeSounds(), ElementsAre("stars"));

  visit.tapMiddle();
  visit.arrive();
  EXPECT_EQ(visit.screen(), "IntroState");
  EXPECT_EQ(Utils.CurrentLevel, 21);
}

TEST(Menu, TheBestiaryNamesEachCreatureFromItsFirstLevelOn) {
  // Each creature is checked on both sides of its level: with 4 open all 8 are unknown, with 5
  // open 7 are. The count reaches 0 at level 47.
  int unknown = 8;
  for (const int level : {5, 9, 13, 14, 23, 25, 43, 47}) {
    for (const int open : {level - 1, level}) {
      Visit visit(progressUpTo(open));
      visit.openMenu();
      if (open == level) --unknown;
      EXPECT_EQ(std::ranges::count(shownTexts(), "???"), unknown) << open;
    }
  }
}

TEST(Menu, ThePagesShowTheRecordsUntilATapThatGoesNoFurther) {
  Visit visit;
  Clients.gameServices->unlockAchievement(BuildSettings::ACHIEVEMENT_CHAPTER_2);
  Clients.gameServices->submitScore(BuildSettings::LEADERBOARD_CHAPTER_2, 432);
  visit.openMenu();
  press(visit, "scoresButton");
  EXPECT_FALSE(findShown("RecordsPage")) << "the first press only signs in";
  press(visit, "scoresButton");
  EXPECT_THAT(shownPictures(), IsSupersetOf({"achievementBadge1Hidden", "achievementBadge2"}));
  const Point optionsButton = middleOf("optionsButton");
  visit.wait(700);
  // A tap where the button lies must close the page without pressing the button.
  visit.tap(optionsButton);
  visit.wait(1);
  EXPECT_FALSE(findShown("RecordsPage"));

  press(visit, "googleButton");
  EXPECT_THAT(shownTexts(), IsSupersetOf({"LEADERBOARDS", "432", "-", "-"}));
  visit.tapMiddle();
  visit.wait(40);
  EXPECT_EQ(visit.screen(), "MenuState");
}

TEST(Menu, SignsInAndAsksForAPromotionOnceInARun) {
  Visit visit;
  int signIns = 0;
  int promotions = 0;
  const auto signedIn = Clients.gameServices->signedIn.listen([&] { ++signIns; });
  const auto dismissed = Clients.crossPromotion->contentDismissed.listen([&](auto) { ++promotions; });
  visit.openMenu();
  visit.wait(10);
  EXPECT_EQ(signIns, 0);
  visit.wait(1);
  EXPECT_EQ(signIns, 1);

  visit.leaveBy("optionsButton");
  press(visit, "moreGamesButton");
  visit.leaveBy("backButton");
  visit.wait(30);
  EXPECT_EQ(signIns, 1);
  // One of these comes from the press on moreGamesButton, the other from the menu; going back to
  // the menu adds none.
  EXPECT_EQ(promotions, 2);
}

TEST(Menu, AFingerLiftedUnderTheFadeChangesNothing) {
  Visit visit;
  visit.openMenu();
  // The menu returns to the title by itself when left alone, and a resting finger does not hold
  // that up, so the fade begins with the button still held.
  visit.down(middleOf("optionsButton"));
  while (!visit.main.game.isFading()) visit.wait(1);
  visit.up();
  visit.waitForNextScreen();
  EXPECT_EQ(visit.screen(), "SplashState");
  EXPECT_THAT(visit.takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace vormelind
