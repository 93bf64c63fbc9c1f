// The level's frame, its camera, its depth order and the tutorial hand.
#include <gmock/gmock.h>

#include "levels/Level1.h"
#include "services/Clients.h"
#include "services/SaveManager.h"
#include "states/LevelState.h"
#include "support/Room.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

// The cells are 32 by 24 pixels, so the hero starts at 32, 24 with only the way right open. The
// lowest row is a line that can be slid: its ends are in columns 0 and 5, and its ice is in column
// 1.
constexpr std::string_view CORRIDOR = R"(
  #  #  #  #  #  #
  #  @> .  .  .  #
  #  #  #  #  #  #
  >  I  .  .  .  <)";

TEST(Level, StartsItsCreaturesInTheFortyFifthFrameAndAShortFreezeSkipsTwenty) {
  Room room(CORRIDOR);
  EXPECT_EQ(room.waitUntil([&] { return room.hero().xPos > 32; }), 45);
  const double x = room.hero().xPos;
  // No update runs between the freeze and the release, yet the clip does not play again at once.
  // The hero stands still for twenty updates and moves in the next, so waitUntil gives 21. The
  // place x was read before the freeze, so a hero who crept on meanwhile would give a smaller
  // number.
  room.level().freezeLevel();
  room.level().freeze();
  room.level().unfreeze();
  EXPECT_FALSE(room.hero().entitySprite.gfxHandleClip().isPlaying());
  EXPECT_EQ(room.waitUntil([&] { return room.hero().xPos > x; }), 21);
  EXPECT_TRUE(room.hero().entitySprite.gfxHandleClip().isPlaying());
}

// Unseen help comes first and leaves the counter at 9. Without it the level counts, and the prompt
// appears as 9 becomes 10. A counter of -1 stays as it is and brings no prompt.
TEST(Level, AsksForUnseenHelpOrElseCountsTowardsTheRatingPrompt) {
  const struct {
    int level, counter, counterAfter;
    bool help, rate;
  } cases[] = {{4, 9, 9, true, false}, {2, 8, 9, false, false}, {2, 9, 10, false, true}, {2, -1, -1, false, false}};
  for (const auto& [level, counter, counterAfter, help, rate] : cases) {
    Room room(CORRIDOR, {.level = level});
    SaveManager.LocalData.levelTutorials = {};
    Utils.RateCounter = counter;
    room.level().update();
    // The second update shows that a level counts once: a counter of 8 must end at 9, not at 10.
    room.level().update();
    EXPECT_EQ(std::tie(Utils.RateCounter, Utils.HelpOn, Utils.RateOn), std::tie(counterAfter, help, rate));
  }
}

TEST(Level, PausesAfterTheBackgroundUnlessItIsOver) {
  for (const bool isOver : {false, true}) {
    Room room(CORRIDOR);
    if (isOver) room.level().won();
    Utils.CheckPause = true;
    room.level().update();
    EXPECT_EQ(Utils.PauseOn, !isOver);
    // The request is used up in both cases, so a level that is over drops it instead of leaving it
    // set.
    EXPECT_FALSE(Utils.CheckPause);
  }
}

TEST(Level, EveryFourthEndShowsAnInterstitial) {
  struct Counting : InterstitialClient {
    int shown = 0;
    void initialise(std::string_view /*appId*/, std::string_view /*signature*/) override {}
    void showInterstitial() override { ++shown; }
  };
  Room room(CORRIDOR);
  Clients.interstitials = std::make_unique<Counting>();
  for (int end = 1; end <= 8; ++end) {
    // An ended level does not end again, so each round needs a fresh one.
    room.main.game.changeState<LevelState>();
    // Losses and wins take turns, which shows that both count towards the same four.
    end % 2 == 0 ? room.level().won() : room.level().gameOver();
    // Brumo calls on in every update until the level is held, and a level that has ended does not end again.
    room.level().won();
    room.level().gameOver();
    // Each round makes three calls but counts as one end. The integer division gives 0 for ends 1
    // to 3, 1 for ends 4 to 7 and 2 for end 8. The cast holds because this test installed the
    // Counting client itself.
    EXPECT_EQ(static_cast<Counting&>(*Clients.interstitials).shown, end / 4);
  }
}

TEST(Level, PlayIsTheSameWithEverySeed) {
  const auto play = [](std::uint64_t seed, int cells) {
    Room room("# # # # # #\n# @> Cr . g #\n# # # # # #\n> I * . P <", {.seed = seed});
    room.wait(100);
    room.slide({2, 3}, RIGHT, cells);
    // However long the slide took, the fingerprint is taken at frame 300, so two runs compare the
    // same moment.
    room.wait(300 - room.frame());
    Fingerprint print;
    room.level().addTo(print);
    return print.value();
  };
  EXPECT_EQ(play(1, 1), play(2, 1));
  // Without this the test could pass with a fingerprint that notices nothing: a slide of two cells
  // instead of one must change it.
  EXPECT_NE(play(1, 1), play(1, 2));
}

// At equal heights the names run backwards, as plain text: block_64_8 lies behind block_128_8
// because 6 comes after 1. A picture named top lies in front of lower ones, even top at 0 before a
// at 8. At the same height it gets no such favour, and at 8 it falls between z and a by name.
TEST(DepthOrder, GoesByBandThenHeightThenName) {
  using Pictures = std::vector<std::pair<std::string, double>>;
  // From back to front.
  const Pictures cases[] = {
      {{"bottom", 50},
       {"bottom", 5},
       {"z", 1},
       {"block_64_8", 8},
       {"block_128_8", 8},
       {"a", 8},
       {"top", 0},
       {"top", 3}},
      {{"b", 1}, {"z", 8}, {"top", 8}, {"a", 8}, {"top", 9}},
  };
  for (const Pictures& expected : cases) {
    const Replay game;
    LevelLayers layers;
    // The pictures are added from front to back, so a sort that left them as they were added would
    // fail.
    for (auto each = expected.rbegin(); each != expected.rend(); ++each) {
      auto& picture = Utils.world->add<Container>();
      std::tie(picture.name, picture.y) = *each;
    }
    layers.sortWorldDisplayObjects();
    Pictures sorted;
    for (const DisplayObject* picture : Utils.world->children()) sorted.emplace_back(picture->name, picture->y);
    EXPECT_EQ(sorted, expected);
  }
}

// The expected places imply a view of 284 by 160 on the wide screen and 240 by 160 on the narrow
// one. At rest the camera is at (448 - 284) / 2 = 82 across and (240 - 160) / 2 = 40 down, with 4
// more where the level is lifted. The area from 16, 8 to 416, 208 binds the narrow screen only:
// there the far hero gives 416 - 240 = 176, on the wide one 448 - 284 = 164.
TEST(Camera, RestsOrFollowsWithinItsAreaByLevelAndScreen) {
  std::string field = "camera narrow 16 8 400 200\n";
  for (int row = 0; row < 10; ++row) field += ". . . . . . . . . . . . . .\n";  // 448 by 240.
  const struct {
    int level;
    Size screen;
    Point hero, camera;
  } cases[] = {
      {2, ReplayOptions::WIDE, {}, {82, 44}},
      {7, ReplayOptions::NARROW, {}, {104, 40}},
      {34, ReplayOptions::WIDE, {}, {82, 40}},
      {34, ReplayOptions::NARROW, {}, {16, 8}},
      {16, ReplayOptions::NARROW, {200, 100}, {96, 32}},
      {16, ReplayOptions::NARROW, {400, 200}, {176, 48}},
      {16, ReplayOptions::WIDE, {400, 200}, {164, 80}},
  };
  for (const auto& [level, screen, hero, camera] : cases) {
    Room room(field, {.size = screen, .level = level});
    room.hero().xPos = hero.x;
    room.hero().yPos = hero.y;
    // The hero is moved by hand, and the camera takes up his new place in this frame.
    room.wait(1);
    EXPECT_EQ(room.level().camera.position(), camera) << level;
  }
}

// Every level's camera on both screen shapes, worked out from the level's own size and camera area: the levels that
// rest with the level lifted, those that rest at the exact middle, and those that follow Brumo.
TEST(Camera, HoldsEveryLevelsSettingOnBothShapes) {
  constexpr std::array CENTRED{7, 8, 11, 12, 14, 15, 17, 20, 31, 33, 35, 39, 56, 57, 59, 60};
  constexpr std::array FOLLOWING{16, 19, 29, 32, 38};
  constexpr std::array WIDE_ROOMS{34, 36, 40};  // They follow Brumo on the narrow screen only, and else rest centred.
  const auto isAmong = [](const auto& levels, int level) { return std::ranges::count(levels, level) > 0; };
  // Where the camera may go along one axis: the view's start while the wanted place is before it, then its end.
  const auto keptTo = [](double wanted, double screen, double start, double end) {
    // With a view from 16 to 416 and a screen of 240, a wanted -104 becomes 16, 96 stays, and 296
    // becomes 176.
    if (wanted < start) return start;
    return wanted + screen >= end ? end - screen : wanted;
  };

  for (const Size shape : {ReplayOptions::WIDE, ReplayOptions::NARROW}) {
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
      SCOPED_TRACE("level " + std::to_string(number) + " on " + std::to_string(shape.width));
      const Replay replay({.size = shape, .level = number});
      Level& level = replay.level();
      const double width = Utils.LogicalWidth();
      const double height = SharedSettings::LOGICAL_HEIGHT;
      const double levelWidth = level.levelData.LEVEL_WIDTH;
      const double levelHeight = level.levelData.LEVEL_HEIGHT;
      const bool wide = shape == ReplayOptions::WIDE;
      const bool follows = isAmong(FOLLOWING, number) || (!wide && isAmong(WIDE_ROOMS, number));
      const bool centred = isAmong(CENTRED, number) || (wide && isAmong(WIDE_ROOMS, number));

      // A level that sets no camera area lets the camera go over its whole size.
      const Rect view = level.scriptsManager.cameraArea.value_or(Rect{0, 0, levelWidth, levelHeight});
      // A cell is taken off the far corners, so that the hero stands in the last cell and not
      // beyond the edge.
      for (const Point corner : {Point{0, 0}, Point{levelWidth - 32, levelHeight - 24},
                                 Point{levelWidth / 2 - 16, levelHeight / 2 - 12}, Point{levelWidth - 32, 0}}) {
        level.hero.xPos = corner.x;
        level.hero.yPos = corner.y;
        // The camera is updated directly and no frame is played, so the hero cannot walk away from
        // the corner under test.
        level.camera.update();
        const Point rest{(levelWidth - width) / 2, (levelHeight - height) / 2 + (centred ? 0 : 4)};
        // The camera aims at the middle of the hero's cell, 16 across and 12 down from his corner,
        // and each axis is then held on its own.
        const Point followed{keptTo(corner.x + 16 - width / 2, width, view.x, view.right()),
                             keptTo(corner.y + 12 - height / 2, height, view.y, view.bottom())};
        EXPECT_EQ(level.camera.position(), follows ? followed : rest) << corner.x << ", " << corner.y;
      }
    }
  }
}

// The hand shows the swipe over the same cells on both shapes, which the wide screen has 22 pixels further right.
TEST(TutorialHand, StandsOverTheFirstLineOnBothShapes) {
  // The views are 284 and 240 wide and both centre the level, so the same cell shows (284 - 240) /
  // 2 = 22 further right on the wide one.
  for (const auto& [shape, x] : {std::pair{ReplayOptions::WIDE, 138}, std::pair{ReplayOptions::NARROW, 116}}) {
    Room room(CORRIDOR, {.size = shape, .level = 1});
    const Image& hand = dynamic_cast<Level1&>(room.level()).handImage();
    room.waitUntil([&] { return hand.alpha > 0; });
    EXPECT_EQ(room.frame(), 182);
    EXPECT_EQ(hand.x, x);
    EXPECT_EQ(hand.y, 104);
    room.waitUntil([&] { return hand.y == 32; });
    EXPECT_EQ(hand.x, x);
  }
}

// The floor is the chapter's, and a chapter number outside 1 to 3 is taken for the glacier, the last chapter.
TEST(Level, LaysTheFloorOfItsChapter) {
  const std::pair<int, std::string> floors[] = {{1, "background_tile1"}, {2, "background_tile2"},
                                                {3, "background_tile3"}, {0, "background_tile3"},
                                                {4, "background_tile3"}, {9, "background_tile3"}};
  Room room(CORRIDOR);
  for (const auto& [chapter, tile] : floors) {
    Utils.CurrentChapter = chapter;
    // The floor is laid with the level, so the chapter must be set before the new state begins.
    room.main.game.changeState<LevelState>();
    const std::vector<std::string> shown = shownPictures();
    // The floor reaches one cell beyond the 6 by 4 room on every side, which makes 8 * 6 = 48
    // tiles.
    EXPECT_EQ(std::ranges::count(shown, tile), (6 + 2) * (4 + 2)) << chapter;
  }
}

TEST(Camera, AShakeKeepsItsPowerForElevenStepsAndThenDiesAway) {
  Room room(CORRIDOR);
  ScreenCamera& camera = room.level().camera;
  const double rest = camera.xPos;
  // One shake need not reach its full power at a given step, so the widest swing of each step is
  // kept over 1000 shakes. The 17 updates outlast a shake, as the closing zeros show, so each one
  // starts from rest.
  std::vector<double> widest(17);
  for (int shake = 0; shake < 1000; ++shake) {
    camera.shake();
    for (double& swing : widest) {
      camera.update();
      swing = std::max(swing, std::abs(camera.xPos - rest));
    }
  }
  EXPECT_THAT(widest, testing::ElementsAre(6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 1, 1, 0, 0, 0));
}

TEST(TutorialHand, ShowsTheSwipeAgainAndAgainUntilThePlayerHasMadeOne) {
  Room room(CORRIDOR, {.level = 1});
  const Image& hand = dynamic_cast<Level1&>(room.level()).handImage();
  const struct {
    int frame;
    double alpha, y;
  } timeline[] = {{181, 0, 104},  {182, 0.4, 104}, {188, 1, 104}, {189, 1, 103.9}, {219, 1, 32}, {231, 1, 32},
                  {232, 0.6, 32}, {238, 0, 32},    {389, 0, 104}, {390, 0.4, 104}, {396, 1, 104}};
  for (const auto& [frame, alpha, y] : timeline) {
    room.wait(frame - room.frame());
    EXPECT_DOUBLE_EQ(hand.alpha, alpha) << frame;
    EXPECT_DOUBLE_EQ(hand.y, y) << frame;
  }
  EXPECT_EQ(hand.x, 138);

  room.slideAndSettle({2, 3}, RIGHT);
  // The 500 frames span more than two rounds of 208, so a hand that was only between rounds would
  // be caught.
  for (int frame = 0; frame < 500; ++frame, room.wait(1)) ASSERT_FALSE(hand.visible);
}

TEST(TutorialHand, StopsWhereItIsWhenTheFirstSlideBeginsAndFadesInThreeSteps) {
  Room room(CORRIDOR, {.level = 1});
  const Image& hand = dynamic_cast<Level1&>(room.level()).handImage();
  room.wait(194 - room.frame());  // Rising at full alpha.
  const double y = hand.y;
  room.down(room.middleOf({2, 3}));
  // Eight pixels along the row are enough to start a slide.
  room.move(room.finger() + Point{8, 0});
  room.wait(1);
  ASSERT_EQ(room.level().movementsManager.movements.size(), 1U);
  EXPECT_LT(hand.y, y);  // It has moved once more in the frame of the slide.

  const double stoppedAt = hand.y;
  // The first frame still shows full alpha, then each level lasts three frames. The last step
  // would go below zero and stops at 0, and the hand is hidden with it.
  const double alphas[] = {1, 0.6, 0.6, 0.6, 0.2, 0.2, 0.2, 0};
  for (const double alpha : alphas) {
    room.wait(1);
    EXPECT_NEAR(hand.alpha, alpha, 1e-9) << room.frame();
    EXPECT_EQ(hand.y, stoppedAt);
  }
  EXPECT_FALSE(hand.visible);
}

}  // namespace
}  // namespace vormelind
