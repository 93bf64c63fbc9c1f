// The purple squid's dive, and its choice of a hole to come out of.
#include "entities/Story.h"
#include "entities/enemies/PurpleSquidEnemy.h"

namespace vormelind {
namespace {

constexpr State DIVING = PurpleSquidEnemy::IS_DIVE_IN_STATE;
constexpr State SURFACING = PurpleSquidEnemy::IS_DIVE_OUT_STATE;

// The row starts at 2,1, so the holes lie at 3,1 and 5,1 with a wall between them. The second
// story begins in the WALKING in which the first ended: the squid goes on to 6,1 and back, two
// cells in 63 frames, and then dives the other way.
TEST(PurpleSquid, DivesFromHoleToHoleAndBack) {
  Room room(corridor("q> o # o ."));
  const Enemy& squid = room.enemy();
  EXPECT_EQ(story(room, squid, 3), "WALKING 30, DIVE_IN 29, DIVE_OUT 15, WALKING");
  EXPECT_EQ(squid.position(), cornerOf({5, 1}));
  EXPECT_TRUE(squid.entitySprite.visible && squid.shadowImage.visible);
  EXPECT_EQ(story(room, squid, 2), "WALKING 63, DIVE_IN 29, DIVE_OUT");
  EXPECT_EQ(squid.position(), cornerOf({3, 1}));
}

// The expected exits fit distances of 24 px to a cell either way, measured from one row below the
// entrance. In the last case {13, 1} is thus 13 * 24 = 312 away, and {13, 0} is the root of 312² +
// 24², 312.9. The fraction does not count, so they tie and the first in reading order wins.
TEST(PurpleSquid, ChoosesItsWayOut) {
  constexpr Cell ENTRANCE{4, 4};
  const struct {
    std::string_view why;
    std::vector<Cell> holes;  // From the entrance, as is the exit.
    Cell exit;
  } cases[] = {
      {"its own hole for want of another", {}, {0, 0}},
      {"any other hole before its own", {{13, 3}}, {13, 3}},
      {"a column counts as much as a row", {{3, 1}, {0, 5}}, {3, 1}},
      {"holes below seem a row nearer", {{0, -1}, {0, 2}}, {0, 2}},
      {"the first of two as near", {{-2, 1}, {2, 1}}, {-2, 1}},
      {"312 does not beat 312.9", {{13, 0}, {13, 1}}, {13, 0}},
  };
  for (const auto& expected : cases) {
    std::string drawing;
    for (int row = 0; row < 10; ++row, drawing += '\n') {
      for (int column = 0; column < 18; ++column) {
        const Cell cell{column - ENTRANCE.column, row - ENTRANCE.row};
        const bool isHole = cell == Cell{} || std::ranges::count(expected.holes, cell) > 0;
        drawing += isHole ? "o " : cell == Cell{-1, 0} ? "q> " : "# ";
      }
    }
    Room room(drawing);
    waitFor(room, room.enemy(), SURFACING);
    EXPECT_EQ(room.enemy().position(), cornerOf(ENTRANCE) + cornerOf(expected.exit)) << expected.why;
  }
}

TEST(PurpleSquid, PassesACoveredHoleAndDivesAgainWhenItComesUpBoxedIn) {
  Room room(corridor("q> o oI # o"));
  waitFor(room, room.enemy(), SURFACING);
  EXPECT_EQ(room.enemy().position(), cornerOf({6, 1}));
  EXPECT_EQ(story(room, room.enemy(), 3), "DIVE_OUT 15, WALKING 1, STUCK 1, DIVE_IN");
}

TEST(PurpleSquid, LetsItsHoleBeCoveredOnceItIsUnderWaterAndWaitsThere) {
  Room room(R"(
    #  #  v  #
    #  q> o  #
    #  #  I  #
    #  #  ^  #)");
  waitFor(room, room.enemy(), DIVING);
  // The ice does not follow this first push, which comes as the dive begins; the same push goes
  // through 7 frames later.
  room.slide({2, 2}, UP);
  room.wait(7);
  EXPECT_EQ(room.column(2), "v . I ^");

  room.slide({2, 2}, UP);
  // A hundred frames are more than three times the 29 of a dive, so it is the cover that keeps the
  // squid down.
  room.wait(100);
  EXPECT_EQ(room.column(2), "v I . ^");
  EXPECT_TRUE(room.enemy().is(DIVING));

  room.slide({2, 1}, DOWN);
  EXPECT_LT(waitFor(room, room.enemy(), SURFACING), 10);
  EXPECT_EQ(room.enemy().DIRECTION, LEFT);  // It has turned from the wall already.
}

TEST(PurpleSquid, IsHarmlessWhileItDives) {
  Room room(corridor("q> o . . @<"));
  // He ends on the hole's own corner; a kill by touch would have stopped him short of it.
  waitFor(room, room.hero(), Hero::IS_GAME_OVER_STATE);
  EXPECT_EQ(room.hero().position(), cornerOf({3, 1}));  // The hole got him.
}

}  // namespace
}  // namespace vormelind
