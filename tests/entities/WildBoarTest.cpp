// The wild boar's charge, its jump, and what it does and does not do in the air.
#include "entities/Story.h"
#include "entities/enemies/WildBoarEnemy.h"

namespace vormelind {
namespace {

TEST(WildBoar, GathersSpeedAfterEveryTurn) {
  Room room(corridor("w> . ."));
  const Enemy& boar = room.enemy();
  room.skipIntro();
  for (const Direction direction : {RIGHT, LEFT}) {
    // Each step is half as long again as the one before, from 0.15 on. The limit of 2 takes hold
    // after the step that passes it: 1.70859375 * 1.5 gives 2.562890625, which is still walked in
    // full.
    for (const double step : {0.15, 0.225, 0.3375, 0.50625, 0.759375, 1.1390625, 1.70859375, 2.562890625, 2., 2.}) {
      const double before = boar.xPos;
      room.wait(1);
      EXPECT_NEAR(boar.xPos - before, step * stepX(direction), 1e-9);
    }
    room.waitUntil([&] { return boar.DIRECTION != direction; });
  }
}

TEST(WildBoar, JumpsOneCellInAnyDirectionRatherThanTurn) {
  const struct {
    std::string_view boar;
    // A flight is two cells, 64 px across or 48 px down, of which the landing falls about 0.05 px
    // short.
    Point flight;
  } cases[] = {{"w>", {63.945, 0}}, {"w<", {-63.945, 0}}, {"wv", {0, 47.959}}, {"w^", {0, -47.959}}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.boar);
    Room room(filledIn(R"(
      #  #  .  #  #
      #  #  I  #  #
      .  C  ?  *  .
      #  #  <  #  #
      #  #  .  #  #)",
                       {expected.boar}));
    EXPECT_EQ(story(room, room.enemy(), 1), "JUMPING 32, WALKING");
    EXPECT_NEAR(room.enemy().xPos, 64 + expected.flight.x, 1e-3);
    EXPECT_NEAR(room.enemy().yPos, 48 + expected.flight.y, 1e-3);
  }
}

TEST(WildBoar, RisesAboveItsShadowAndEverythingElse) {
  Room room(corridor("w> I ."));
  const Enemy& boar = room.enemy();
  room.wait(Level::INTRO_FRAMES);
  const double ground = boar.shadowImage.y;
  // Sixteen frames are half of the 32 that a jump lasts, so the boar is in mid-flight here, its
  // sprite 19 px above its shadow.
  room.wait(16);
  EXPECT_EQ(boar.shadowImage.y, ground);
  EXPECT_EQ(boar.entitySprite.y, ground - 1 - 18);
  EXPECT_EQ(Utils.world->children().back(), &boar.entitySprite);
  room.wait(16);
  EXPECT_EQ(boar.entitySprite.name, "enemy_64_24");
}

TEST(WildBoar, TurnsToASideThatItCanJumpAndLeavesOverAThinBorder) {
  Room room(R"(
    #  #  #  #  #
    #  #  w> #  #
    #  #  #  #  #
    #  #  .  #  #
    #  #  #  #  #)");
  EXPECT_EQ(story(room, room.enemy(), 4), "WALKING 1, JUMPING 32, WALKING 1, JUMPING 32, WALKING");
  // Row 5 lies below the last row, 4. One cell of wall is within a jump, so a room that is to hold
  // a boar needs walls two cells thick.
  EXPECT_EQ(room.enemy().centreCell(), (Cell{2, 5}));
}

TEST(WildBoar, KillsOnlyOnceItHasLanded) {
  Room room(corridor("w> # @<"));
  EXPECT_EQ(story(room, room.hero(), 1), "SLEEPING 32, GAME_OVER");
}

TEST(WildBoar, EatsAndDiesOnlyOnceItHasLanded) {
  Room room(corridor("w> # xr"));
  // The boar goes from the intro straight into its jump, so its first WALKING is the landing. The
  // r is still there in that frame.
  waitFor(room, room.enemy(), Enemy::IS_WALKING_STATE);
  EXPECT_EQ(room.row(1), "# # . # r # #");
  EXPECT_EQ(story(room, room.enemy(), 1), "WALKING 1, GAME_OVER");
  EXPECT_EQ(room.row(1), "# # . # . # #");
}

TEST(WildBoar, HoldsTheLineOnWhichItWillLand) {
  Room room(R"(
    #  #  #  #  v  #  #
    #  #  w> #  .  #  #
    #  #  #  #  I  #  #
    #  #  #  #  ^  #  #)");
  // The jump begins as the intro ends, so the push finds the boar in the air on its way to 4,1,
  // and the ice stays at 4,2.
  room.wait(Level::INTRO_FRAMES);
  room.slideAndSettle({4, 2}, UP);
  EXPECT_EQ(room.column(4), "v . I ^");
  EXPECT_EQ(cellAt({room.enemy().movementIntersectionXPos, room.enemy().movementIntersectionYPos}), (Cell{4, 1}));
}

TEST(WildBoar, SpinsWhileStuckUntilACellTwoAwayOpens) {
  Room room(R"(
    #  #  #  #  #
    #  >  I  .  <
    #  #  #  #  #
    #  #  w> #  #
    #  #  #  #  #
    #  #  #  #  #)");
  const Enemy& boar = room.enemy();
  waitFor(room, boar, Enemy::IS_STUCK_STATE);
  // It turns clockwise, a quarter every 9 frames. After this loop it faces DOWN, yet once 2,1 is
  // free it jumps UP.
  for (const Direction next : {LEFT, UP, RIGHT, DOWN}) {
    EXPECT_EQ(room.waitUntil([&] { return boar.DIRECTION == next; }), 9);
  }
  room.slide({2, 1}, RIGHT);
  waitFor(room, boar, WildBoarEnemy::IS_JUMPING_STATE);
  EXPECT_EQ(boar.DIRECTION, UP);
}

}  // namespace
}  // namespace vormelind
