// Brumo, and with him the walk that all creatures share.
#include "entities/Story.h"

namespace vormelind {
namespace {

TEST(Hero, TurnsRightThenLeftThenBackAndTakesACrateForAWay) {
  const struct {
    std::string_view above, behind, below;
    Direction turn;
  } cases[] = {{".", ".", ".", DOWN}, {".", ".", "I", UP}, {"*", ".", "<", LEFT}, {".", ".", "C", DOWN}};
  for (const auto& expected : cases) {
    Room room(filledIn(R"(
      #  ?  #
      ?  @> #
      #  ?  #)",
                       {expected.above, expected.behind, expected.below}));
    room.wait(Level::INTRO_FRAMES);
    EXPECT_EQ(room.hero().DIRECTION, expected.turn) << expected.above << expected.below;
    EXPECT_EQ(room.hero().position(), cornerOf({1, 1}));
  }
}

TEST(Hero, CrossesACellAsFastEitherWayAndCountsIt) {
  Room room(R"(
    #  #  #  #
    #  @> .  #
    #  #  .  #
    #  #  #  #)");
  const struct {
    int update;
    Point position;
    int steps;
  } moments[] = {{0, {32, 24}, 0},      {11, {48.5, 24}, 0}, {12, {50, 24}, 1},
                 {21, {63.5, 24}, 1},   {22, {64, 24}, 1},   {23, {64, 25.125}, 1},
                 {43, {64, 47.625}, 2}, {44, {64, 48}, 2},   {45, {64, 46.875}, 2}};
  for (const auto& expected : moments) {
    room.wait(Level::INTRO_FRAMES - 1 + expected.update - room.frame());
    EXPECT_EQ(room.hero().position(), expected.position) << expected.update;
    EXPECT_EQ(Utils.PlayerSteps, expected.steps) << expected.update;
  }
}

TEST(Hero, IsPushedBackByALineThatStartsToSlideUnderHisNose) {
  Room room(R"(
    #  #  v  #
    #  @> .  #
    #  #  I  #
    #  #  ^  #)");
  room.skipIntro();
  room.wait(4);
  room.slide({2, 2}, UP);
  EXPECT_EQ(room.hero().position(), cornerOf({1, 1}));
  EXPECT_TRUE(room.hero().is(Hero::IS_SLEEPING_STATE));
}

TEST(Hero, PunchesHisWayThroughCrates) {
  Room room(corridor("@> . C C ."));
  EXPECT_EQ(story(room, room.hero(), 1), "WALKING 21, PUNCHING");
  EXPECT_EQ(room.waitUntil([&] { return room.heard("punch") == 1; }), 17);
  EXPECT_EQ(room.waitUntil([&] { return room.tileAt({4, 1}) == Tile::Free; }), 4);
  EXPECT_EQ(story(room, room.hero(), 3), "PUNCHING 12, WALKING 22, PUNCHING 33, WALKING");
  EXPECT_EQ(room.row(1), "# # . . . . . # #");
}

TEST(Hero, SleepsWhenBoxedInUntilACrateComesBy) {
  Room room(R"(
    >  I  .  C  <
    #  @> #  #  #
    #  #  #  #  #)");
  waitFor(room, room.hero(), Hero::IS_SLEEPING_STATE);
  for (const int zs : {1, 2}) {
    EXPECT_EQ(room.waitUntil([&] { return Utils.topWorld->numChildren() == zs; }), 20 * zs);
  }

  room.slide({1, 0}, RIGHT);
  waitFor(room, room.hero(), Hero::IS_WAKING_UP_STATE);
  EXPECT_EQ(story(room, room.hero(), 2), "WAKING_UP 21, WALKING 2, PUNCHING");
  EXPECT_EQ(room.hero().DIRECTION, UP);
  EXPECT_EQ(Utils.topWorld->numChildren(), 0);
}

TEST(Hero, CheersAtTheExitAndNothingHurtsHimThere) {
  Room room(corridor("@> E . y<"));
  EXPECT_EQ(story(room, room.hero(), 1), "WALKING 20, LEVEL_COMPLETE");
  EXPECT_EQ(room.waitUntil([&] { return room.level().LEVEL_WON_FLAG; }), 36);
  EXPECT_TRUE(room.enemy().getEntityAABB().intersects(room.hero().getEntityAABB()));
  EXPECT_EQ(room.hero().position(), cornerOf({3, 1}));
  EXPECT_EQ(room.heard("levelComplete"), 1);
  EXPECT_EQ(room.heard("impactSmall"), 2);
}

TEST(Hero, DiesOnSpikesByAnEnemyOrInAHole) {
  const struct {
    std::string_view row, story;
    bool sinks;
  } cases[] = {{"@> x", "WALKING 11, GAME_OVER", false},
               {"@> . y<", "WALKING 18, GAME_OVER", false},
               {"@> o", "WALKING 20, GAME_OVER", true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.row);
    Room room(corridor(expected.row));
    EXPECT_EQ(story(room, room.hero(), 1), expected.story);
    EXPECT_EQ(room.speaker.music, "");
    EXPECT_EQ(room.waitUntil([&] { return room.level().GAME_OVER_FLAG; }), 20 + 30);
    EXPECT_EQ(room.speaker.music, "splash");
    EXPECT_EQ(room.heard("hurt"), 1);
    EXPECT_EQ(room.heard("impactBig"), expected.sinks ? 0 : 1);
    EXPECT_EQ(room.hero().entitySprite.visible, !expected.sinks);
  }
}

TEST(Hero, APauseHoldsHisPunch) {
  Room room(corridor("@> C"));
  waitFor(room, room.hero(), Hero::IS_PUNCHING_STATE);
  room.level().freeze();
  room.wait(100);
  room.level().unfreeze();
  EXPECT_EQ(story(room, room.hero(), 1), "PUNCHING 33, WALKING");
}

}  // namespace
}  // namespace vormelind
