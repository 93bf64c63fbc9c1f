// The way through the screens with its music, and the title, the comics, the level selection and the options.
#include <gmock/gmock.h>

#include "display/DrawList.h"
#include "display/TextField.h"
#include "services/Clients.h"
#include "states/IntroState.h"
#include "states/LevelSelectionState.h"
#include "states/SaveInUseState.h"
#include "states/Visit.h"
#include "support/Shown.h"
#include "support/TextCheck.h"

namespace vormelind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string whereIs(const Visit& visit) { return std::string(visit.screen()).append(" ").append(visit.speaker.music); }

// Needs a level that has arrived, and returns when the menu's fade is gone, 9 frames after the
// menu was entered; the count of idle frames at the end of the next test rests on that.
void quitLevel(Visit& visit) {
  visit.wait(50);
  press(visit, "pauseButton");
  visit.wait(10);
  visit.leaveBy("quitButton");
}

TEST(Screens, FollowOneAnotherWithTheirMusic) {
  Visit visit(progressUpTo(22));
  EXPECT_EQ(whereIs(visit), "SplashState splash");
  visit.openMenu();
  EXPECT_EQ(whereIs(visit), "MenuState menu");

  // A mark that no screen would set: it stays for as long as nothing starts or stops the music,
  // and so shows that the options, the menu and the level selection leave it alone.
  visit.speaker.music = "goes on";
  visit.leaveBy("optionsButton");
  EXPECT_EQ(whereIs(visit), "OptionsState goes on");
  visit.leaveBy("backButton");
  visit.tapMiddle();
  visit.arrive();
  EXPECT_EQ(whereIs(visit), "LevelSelectionState goes on");
  visit.leaveBy("back");
  visit.wait(30);
  EXPECT_EQ(whereIs(visit), "MenuState goes on");

  visit.tapMiddle();
  visit.arrive();
  // Buttons count from 0 within the chapter: "1" in the second is 21 + 1 = 22. It opens straight
  // away, while "0" below, the chapter's first level, goes by way of the comic.
  visit.leaveBy("1");
  EXPECT_EQ(whereIs(visit), "LevelState level2");
  EXPECT_EQ(Utils.CurrentLevel, 22);
  quitLevel(visit);
  EXPECT_EQ(whereIs(visit), "MenuState menu");

  visit.tapMiddle();
  visit.arrive();
  visit.leaveBy("0");
  EXPECT_EQ(whereIs(visit), "IntroState intro");
  // The comic runs 550 frames when nobody taps, and 8 more pass until the screens change under the
  // fade; leaveBy has already played 9 of them, which leaves 549.
  EXPECT_EQ(visit.waitForNextScreen(), 550 + 8 - 9);
  EXPECT_EQ(whereIs(visit), "LevelState level2");
  quitLevel(visit);
  // The idle menu is counted in the same way, from its own 600 frames.
  EXPECT_EQ(visit.waitForNextScreen(), 600 + 8 - 9);
  EXPECT_EQ(whereIs(visit), "SplashState splash");
}

TEST(Title, ThudsToRestAndLeavesAtOneTap) {
  Visit visit;
  // On frame 9 the title does not take touches yet: the tap skips nothing, and all three impacts
  // are heard.
  visit.wait(9);
  visit.tapMiddle();
  visit.wait(70);
  EXPECT_EQ(boundsOf("splashLogo").y, 2);
  visit.tapMiddle();
  visit.wait(5);
  visit.tapMiddle();
  // The second tap, 5 frames after the first, neither restarts the 22 frames before the fade nor
  // sounds again, so 22 + 8 - 5 = 25 are left.
  EXPECT_EQ(visit.waitForNextScreen(), 22 + 8 - 5);
  EXPECT_THAT(visit.takeSounds(), ElementsAre("impactBig", "impactSmall", "impactSmall", "confirmLong"));
}

TEST(Title, AnEarlyTapOnlySkipsTheDrop) {
  Visit visit;
  visit.wait(20);
  visit.tapMiddle();
  EXPECT_EQ(boundsOf("splashLogo").y, 2);
  // A touch that is taken away is no tap; a real one would have left the title well within the 100
  // frames, since that takes 22 + 8.
  visit.down({100, 80});
  visit.main.stage.cancelTouch();
  visit.wait(100);
  EXPECT_EQ(boundsOf("splashLogo").y, 2);
  EXPECT_THAT(visit.takeSounds(), ElementsAre("impactBig", "confirmShort"));
}

TEST(Intro, ShowsEachChaptersScenesInTurnUntilATap) {
  for (const Size size : {ReplayOptions::WIDE, ReplayOptions::NARROW}) {
    for (const int level : {1, 21, 41}) {
      SCOPED_TRACE(std::to_string(level) + " on " + std::to_string(size.width));
      Visit visit(progressUpTo(level), {.size = size});
      visit.openMenu();
      visit.tapMiddle();
      visit.waitForNextScreen();
      // The tap on frame 59 is too early to count. The scenes are then looked at on frames 119,
      // 209 and 299 after the entry.
      visit.wait(59);
      visit.tapMiddle();
      for (const int frames : {60, 90, 90}) {
        visit.wait(frames);
        std::vector<Rect> scenes;
        for (const DisplayObject* object : shownIn(visit.main.game)) {
          const auto* const image = dynamic_cast<const Image*>(object);
          if (image && image->texture().name.starts_with("intro")) scenes.push_back(image->stageBounds());
        }
        ASSERT_EQ(scenes.size(), 2);
        EXPECT_FALSE(scenes[0].intersects(scenes[1]));
      }
      visit.tapMiddle();
      EXPECT_EQ(visit.waitForNextScreen(), 1 + 8);
      EXPECT_EQ(Utils.CurrentLevel, level);
    }
  }
}

TEST(LevelSelection, ShowsTheChaptersProgressAndOpensNoLockedLevel) {
  SaveData save = progressUpTo(27);
  // The copy begins at index 20, which is level 21. Six of the chapter's twenty levels get a
  // value, and 6 / 20 is the 30% below: a level counts once, be its value 1, 3 or 7.
  std::ranges::copy(std::array{1, 7, 1, 3, 1, 3}, save.levelPopsicles.begin() + LEVELS_PER_CHAPTER);
  Visit visit(save);
  visit.openMenu();
  visit.tapMiddle();
  visit.arrive();
  EXPECT_THAT(shownTexts(), ElementsAre("COMPLETION: 30%", "-"));
  EXPECT_EQ(boundsOf("6"), (Rect{70, 35, 36, 28}));

  visit.takeSounds();
  // Level 28, the first that is locked: the press must be silent and must not begin a fade.
  press(visit, "7");
  visit.wait(20);
  EXPECT_THAT(visit.takeSounds(), IsEmpty());
  visit.leaveBy("6");
  EXPECT_EQ(Utils.CurrentLevel, 27);
}

// A chapter number outside 1 to 3 is taken for the last chapter by the screens that read tables by chapter.
TEST(Screens, TakeAChapterOutsideOneToThreeForTheLast) {
  for (const int chapter : {0, 4, 9}) {
    SCOPED_TRACE(chapter);
    Visit visit(progressUpTo(LEVEL_COUNT + 1));  // Every chapter finished, each level in 10 steps.
    Utils.CurrentChapter = chapter;
    visit.main.game.changeState<LevelSelectionState>();
    visit.wait(20);
    EXPECT_THAT(shownTexts(), ElementsAre("COMPLETION: 0%", std::to_string(10 * LEVELS_PER_CHAPTER)));
    press(visit, "0");
    EXPECT_EQ(Utils.CurrentLevel, firstLevelOf(3));

    visit.main.game.changeState<IntroState>();
    EXPECT_EQ(Utils.CurrentLevel, firstLevelOf(3));
    visit.wait(20);
    EXPECT_THAT(shownPictures(), testing::Contains("intro3_scene1"));
  }
}

TEST(Options, OnlyAYesErasesAndTheSwitchesSurviveIt) {
  Visit visit(progressUpTo(30));
  visit.openMenu();
  visit.leaveBy("optionsButton");
  press(visit, "musicOnButton");
  EXPECT_EQ(visit.speaker.music, "");
  // Read after the switch was pressed, so that a No has to keep that too.
  const SaveData before = visit.onDisk();
  SaveData erased;
  erased.MusicOn = false;

  // The No has to come first, as the Yes leaves no progress to compare.
  for (const auto& [answer, expected] : {std::pair{"noButton", before}, std::pair{"yesButton", erased}}) {
    // The credits climb half a unit a frame, some 50 in this wait, so finding them at 112 after
    // the answer shows that they begin again.
    visit.wait(100);
    press(visit, "resetButton");
    EXPECT_FALSE(findShown("creditsLayer"));
    press(visit, answer);
    visit.wait(1);
    EXPECT_EQ(visit.onDisk(), expected);
    EXPECT_NEAR(findShown("creditsLayer")->y, 112, 1);
  }
  visit.leaveBy("backButton");
  visit.tapMiddle();
  visit.arrive();
  EXPECT_EQ(whereIs(visit), "IntroState ");
  EXPECT_EQ(Utils.CurrentLevel, 1);
}

TEST(Options, TheCreditsFollowTheFingerAndComeRoundAgain) {
  Visit visit;
  visit.openMenu();
  visit.leaveBy("optionsButton");
  // A reference, so each later read gives the place at that moment; `held` is the copy that stays.
  const double& top = findShown("creditsLayer")->y;
  visit.down({180, 100});
  visit.wait(30);
  const double held = top;
  visit.move({180, 60});
  visit.wait(30);
  // Thirty frames would have moved free credits by 15; under the finger they move by its 40 alone.
  EXPECT_NEAR(top, held - 40, 1);

  visit.main.stage.cancelTouch();
  // A round is 400 + 150 = 550 units at half a unit a frame, hence 1100 frames to be back in the
  // same place. The 40 after that move the list by 20, from held - 40 to held - 60.
  visit.wait(2 * (400 + 150));
  EXPECT_NEAR(top, held - 40, 4);
  visit.wait(40);
  EXPECT_NEAR(top, held - 60, 4);
}

// Every one of the credits' nineteen lines shows, the same name twice running too, and none of them outside the
// window, the frame less 2 pixels a side, however far the list has scrolled.
TEST(Options, TheCreditsShowEveryLineAndOnlyInTheirWindow) {
  Visit visit;
  visit.openMenu();
  visit.leaveBy("optionsButton");
  const auto& layer = dynamic_cast<const Container&>(*findShown("creditsLayer"));
  std::vector<double> tops;
  std::vector<std::string> texts;
  for (const DisplayObject* child : layer.children()) {
    tops.push_back(child->y);
    texts.push_back(dynamic_cast<const TextField&>(*child).text());
  }
  EXPECT_THAT(tops,
              ElementsAre(0, 20, 60, 70, 110, 130, 160, 170, 200, 210, 220, 250, 260, 290, 300, 310, 320, 350, 360));
  ASSERT_EQ(texts.size(), 19U);
  EXPECT_EQ(texts[13], "LOCALIZATION");
  EXPECT_EQ(texts[17], "SPECIAL THANKS");
  EXPECT_EQ(texts[14], texts[15]);  // The firm and a translator, who share a name in this build.

  const Rect frame = layer.parent()->children().front()->stageBounds();
  const double inset = 2 * Utils.GFX_SCALE;
  const Rect window{frame.x + inset, frame.y + inset, frame.width - 2 * inset, frame.height - 2 * inset};
  int cut = 0;
  // In 900 frames the list climbs 450 units, more than the 360 between its first line and its
  // last.
  for (int frames = 0; frames < 900; frames += 9) {
    visit.wait(9);
    DrawList quads;
    layer.paint({.list = quads, .transform = layer.parent()->stageTransform()});
    for (const DrawQuad& quad : quads) {
      const Rect drawn = quad.transform.bounds(quad.source);
      // A quad that equals its own intersection with the window lies wholly inside it.
      ASSERT_TRUE(drawn.intersection(window) == drawn) << "at frame " << visit.frame();
      // An edge exactly on the window's edge counts as a cut. Without a single one the check above
      // would prove little, and nothing at all if no quad had been drawn.
      cut += drawn.y == window.y || drawn.bottom() == window.bottom() ? 1 : 0;
    }
  }
  EXPECT_GT(cut, 0) << "no line was ever cut by the window";
}

// Beyond what the panels are asked: no text runs into another, as one does that has wrapped where it should not.
void expectReadable(const DisplayObject& root) {
  EXPECT_THAT(textFaults(root), IsEmpty());
  std::vector<Rect> covered;
  for (const DisplayObject* object : shownIn(root)) {
    const auto* const field = dynamic_cast<const TextField*>(object);
    if (!field) continue;
    const Rect bounds = field->stageTransform().bounds(field->textBounds());
    EXPECT_TRUE(std::ranges::none_of(covered, [&](const Rect& other) { return other.intersects(bounds); }))
        << field->text();
    covered.push_back(bounds);
  }
}

TEST(Screens, TextsFitInEveryLanguageOnBothShapes) {
  SaveData save = progressUpTo(LEVEL_COUNT + 1);
  save.lastChapter = 1;
  // Twenty levels of 499 steps add up to the 9980 that is submitted to each leaderboard below.
  save.levelSteps.fill(499);
  save.levelPopsicles.fill(7);
  for (const ReplayOptions& options : everyLanguageAndShape()) {
    SCOPED_TRACE(options.language + " on " + std::to_string(options.size.width));
    Visit visit(save, options);
    for (const auto board : GameServicesClient::LEADERBOARDS) Clients.gameServices->submitScore(board, 9980);
    expectReadable(visit.main.game);
    visit.openMenu();
    // The menu signs in by itself on the 11th frame after its fade; once that is past, a single
    // press on scoresButton opens the page.
    visit.wait(20);
    expectReadable(visit.main.game);
    for (const char* button : {"scoresButton", "googleButton"}) {
      press(visit, button);
      expectReadable(*findShown("RecordsPage"));
      visit.tapMiddle();
    }
    visit.leaveBy("optionsButton");
    expectReadable(visit.main.game);
    press(visit, "resetButton");
    expectReadable(visit.main.game);
    visit.leaveBy("backButton");
    visit.tapMiddle();
    visit.arrive();
    expectReadable(visit.main.game);
    EXPECT_FALSE(boundsOf("stepsBluePanel").intersects(boundsOf("back")));

    visit.main.game.changeState<SaveInUseState>();
    expectReadable(visit.main.game);
  }
}

}  // namespace
}  // namespace vormelind
