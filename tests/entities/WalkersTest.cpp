// The yellow slime, which shows what all enemies share, then the mole and the lizards.
#include "entities/Story.h"

namespace vormelind {
namespace {

TEST(Slime, WaitsFacingDownUntilAWayOpens) {
  Room room(R"(
    #  #  #  #
    #  #  #  #
    >  I  .  <
    #  y> #  #
    #  #  #  #)");
  const Enemy& slime = room.enemy();
  waitFor(room, slime, Enemy::IS_STUCK_STATE);
  EXPECT_EQ(slime.DIRECTION, DOWN);
  room.enemy().hurt();  // Only one that walks can die.

  room.slide({1, 2}, RIGHT);
  waitFor(room, slime, Enemy::IS_WALKING_STATE);
  // The first of these frames brings no movement, then ten steps of 0.6 px lead from 72 to 66.
  room.wait(1 + 10);
  EXPECT_EQ(slime.DIRECTION, UP);
  EXPECT_NEAR(slime.yPos, 72 - 10 * 0.6, 1e-9);
}

// The dying slime first vanishes after 9 frames and is removed 20 later, 29 in all. The second
// slime is still found at index 1 after that, so the slot of the first stays in the list and the
// other indices keep their meaning.
TEST(Slime, BlinksAwayOnSpikesAndLeavesItsSlotEmpty) {
  Room room(corridor("y> x # y> ."));
  const Enemy& slime = room.enemy();
  waitFor(room, slime, Enemy::IS_GAME_OVER_STATE);
  EXPECT_EQ(room.waitUntil([&] { return !slime.entitySprite.visible; }), 9);
  const int shadows = Utils.shadows->numChildren();
  EXPECT_EQ(waitForRemoval(room), 20);
  EXPECT_EQ(Utils.shadows->numChildren(), shadows - 1);
  EXPECT_EQ(room.heard("hurtEnemy"), 1);
  EXPECT_TRUE(room.enemy(1).is(Enemy::IS_WALKING_STATE));
}

TEST(Slime, StillKillsWhileItDies) {
  Room room(corridor("@> . y> x"));
  waitFor(room, room.hero(), Hero::IS_GAME_OVER_STATE);
  EXPECT_TRUE(room.enemy().is(Enemy::IS_GAME_OVER_STATE));
  // So far behind the slime he has not reached the spikes, so it was the slime that killed him.
  EXPECT_LT(room.hero().xPos, room.enemy().xPos - 20);
}

// The mole covers 64 px in 32 frames below ground. It passes under the r at 3,1 and leaves it,
// then comes up at 4,1, where the wall turns it, and the g that lay there is gone.
TEST(Mole, ComesUpWhereItTurnsAndEatsOnlyThere) {
  Room room(corridor("m> r g"));
  EXPECT_EQ(story(room, room.enemy(), 4), "SUBMERGING 15, WALKING 32, EMERGING 15, STANDING 30, SUBMERGING");
  EXPECT_EQ(room.enemy().position(), cornerOf({4, 1}));
  EXPECT_EQ(room.enemy().DIRECTION, LEFT);
  EXPECT_EQ(room.row(1), "# # . r . # #");
}

TEST(Mole, StaysBelowWhenBoxedIn) {
  Room room(corridor("m>"));
  EXPECT_EQ(story(room, room.enemy(), 2), "SUBMERGING 15, WALKING 1, STUCK");
}

TEST(Mole, PassesUnderBrumoButKillsHimWhenItStands) {
  Room room(corridor("@> . m<"));
  waitFor(room, room.hero(), Hero::IS_GAME_OVER_STATE);
  EXPECT_TRUE(room.enemy().is(Enemy::IS_STANDING_STATE));
  EXPECT_EQ(room.enemy().position(), cornerOf({2, 1}));
}

TEST(Mole, PassesUnderSpikesButDiesWhenItStandsOnThem) {
  Room room(corridor("m> x x"));
  EXPECT_EQ(story(room, room.enemy(), 4), "SUBMERGING 15, WALKING 32, EMERGING 15, STANDING 1, GAME_OVER");
}

TEST(FireLizard, MeltsIceAndWalksOnThroughIt) {
  Room room(corridor("f> P x ."));
  const Enemy& lizard = room.enemy();
  EXPECT_EQ(story(room, lizard, 1), "STANDING 20, BREATHING");
  EXPECT_EQ(room.waitUntil([&] { return room.tileAt({3, 1}) == Tile::Free; }), 20);
  // A breath lasts 30 frames, so the lizard stays for 10 more after the ice has gone; the eleventh
  // brings its first pixel.
  EXPECT_EQ(room.waitUntil([&] { return lizard.xPos > 64; }), 11);
  EXPECT_EQ(room.heard("fire"), 8);
  // It turns at 160, which is 96 px from its start at 64. One is already done, and one a frame
  // leaves 95.
  EXPECT_EQ(room.waitUntil([&] { return lizard.DIRECTION == LEFT; }), 95);  // Across the spikes.
}

TEST(FireLizard, TurnsToBigIceAndBreathesAtItForEver) {
  Room room(R"(
    #  #  #  #
    #  #  f> #
    #  BI +  #
    #  +  +  #)");
  EXPECT_EQ(story(room, room.enemy(), 5), "WALKING 1, STANDING 20, BREATHING 30, WALKING 1, STANDING 20, BREATHING");
  EXPECT_EQ(room.row(2), "# BI + #");
}

// The lizard ends in 3,1 with ice on either side. The cell 4,1 counts as ice as soon as STANDING
// begins, 20 frames before the breath.
TEST(IceLizard, FreezesTheLastCellBeforeAWallUntilItIsBoxedIn) {
  Room room(corridor("i> . ."));
  EXPECT_EQ(story(room, room.enemy(), 1), "WALKING 32, STANDING");
  EXPECT_EQ(room.tileAt({4, 1}), Tile::Ice);
  EXPECT_EQ(story(room, room.enemy(), 6),
            "STANDING 20, BREATHING 30, WALKING 2, STANDING 20, BREATHING 30, WALKING 1, STUCK");
  EXPECT_THAT(room.row(1), testing::MatchesRegex("# # [IP] \\. [IP] # #"));
}

TEST(IceLizard, MakesNoIceOnAnItem) {
  Room room(corridor("i> r"));
  EXPECT_EQ(story(room, room.enemy(), 1), "WALKING 32, STANDING");
  EXPECT_THAT(room.row(1), testing::MatchesRegex("# # [IP] \\. # #"));
}

}  // namespace
}  // namespace vormelind
