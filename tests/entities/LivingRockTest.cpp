// What wakes a living rock, how far it rolls, and the solid cell that goes with it.
#include "entities/Story.h"

namespace vormelind {
namespace {

TEST(LivingRock, RollsOneCellFromIceAndTakesItsSolidCellAlong) {
  const struct {
    std::string_view before, after;
    Cell goal;
  } cases[] = {{"I l> . .", "# # I . # . # #", {4, 1}}, {". . n< P", "# # . # . P # #", {3, 1}}};
  for (const auto& expected : cases) {
    Room room(corridor(expected.before));
    const Enemy& rock = room.enemy();
    EXPECT_EQ(story(room, rock, 2), "SLEEPING 39, WAKING_UP 42, WALKING");
    const auto hasArrived = [&] {
      EXPECT_NE(room.tileAt({3, 1}), room.tileAt({4, 1}));
      return rock.is(Enemy::IS_SLEEPING_STATE);
    };
    EXPECT_EQ(room.waitUntil(hasArrived), 31);
    room.wait(100);
    EXPECT_EQ(rock.position(), cornerOf(expected.goal));
    EXPECT_EQ(room.row(1), expected.after);
    EXPECT_EQ(room.heard("impactBig"), 1);
  }
}

TEST(LivingRock, SleepsThroughBigIceAndIceAtItsCorner) {
  Room room(R"(
    #  #  #  #  #
    #  I  *  BI +
    #  .  lv +  +
    #  P  .  I  #)");
  room.wait(200);
  EXPECT_EQ(room.heard("impactBig"), 0);
}

TEST(LivingRock, CountsAnewWhenTheIceHasBeenAway) {
  Room room(R"(
    #  #  #  #  #
    >  .  I  .  <
    #  #  l> .  #
    #  #  #  #  #)");
  room.wait(Level::INTRO_FRAMES + 25);
  room.slideAndSettle({2, 1}, LEFT);
  room.slide({1, 1}, RIGHT);
  EXPECT_GT(waitFor(room, room.enemy(), Enemy::IS_WAKING_UP_STATE), 30);
}

TEST(LivingRock, RollsOnToTheWallIfIceTouchesItsTarget) {
  Room room(R"(
    #  #  #  I  #  #  #
    #  I  l> .  .  .  #
    #  #  #  #  #  #  #)");
  waitFor(room, room.enemy(), Enemy::IS_WALKING_STATE);
  waitFor(room, room.enemy(), Enemy::IS_SLEEPING_STATE);
  EXPECT_EQ(room.enemy().position(), cornerOf({5, 1}));
  EXPECT_EQ(room.enemy().DIRECTION, LEFT);
  EXPECT_EQ(room.row(1), "# I . . . # #");
}

TEST(LivingRock, SeesAWallOnItsLeftOnlyWhenItLurches) {
  for (const auto& [row, end] : {std::pair{"I l>", "WALKING 1, STUCK"}, {"l< I", "WALKING 9, STUCK"}}) {
    Room room(corridor(row));
    EXPECT_THAT(story(room, room.enemy(), 3), testing::EndsWith(end));
    EXPECT_TRUE(isHorizontal(room.enemy().DIRECTION));
  }
}

TEST(LivingRock, DiesOnSpikesAndFreesItsCell) {
  Room room(corridor("I l> x ."));
  waitForRemoval(room);
  EXPECT_EQ(room.row(1), "# # I . . . # #");
}

TEST(LivingRock, IsAWallToBrumoAndHarmlessOnTopOfHim) {
  Room room(corridor("I l> @<"));
  room.wait(300);
  EXPECT_EQ(room.enemy().position(), cornerOf({4, 1}));
  EXPECT_EQ(room.heard("hurt"), 0);
}

}  // namespace
}  // namespace vormelind
