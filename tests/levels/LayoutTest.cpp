/*
 * Follows a drawn room from its text into play. parseLayout turns the drawing into an idea and a
 * set of markers, from which ScriptsManager makes the records of blocks, collisions, enemies and
 * the hero, and Room plays such a drawing as a level. Mistakes in a drawing come out as a
 * SourceError that says what is wrong. The last test asks LevelData which line of cells a point
 * belongs to.
 */
#include <gmock/gmock.h>

#include "levels/layout/Legend.h"
#include "support/Room.h"

namespace vormelind {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Layout, GivesRecordsInReadingOrderWithTheirNumbers) {
  const Layout layout = parseLayout("room", R"(// The idea.
    camera wide 16 8 256 144
    *   Cg  BP  +   // A comment.
    A2  Io  +   +_
    w<  @^  ^v  #)");
  const ScriptsManager wide(layout.markers, true);

  EXPECT_EQ(layout.idea, "The idea.");
  EXPECT_EQ(wide.levelSize, (Size{128, 72}));
  // One cell can give two records: the Io at 1,1 is the last block here and the first collision
  // below. Big ice is one block for its four cells.
  EXPECT_THAT(wide.levelBlocks,
              ElementsAre(FieldsAre(1, 0, 0, 0, 0), FieldsAre(13, 32, 0, 2, 0), FieldsAre(16, 64, 0, 1, 0),
                          FieldsAre(17, 0, 24, 1, 0), FieldsAre(0, 32, 24, 0, 0)));
  EXPECT_THAT(wide.levelCollisions, ElementsAre(FieldsAre(10, 32, 24, 0, 0), FieldsAre(9, 96, 24, 0, 0),
                                                FieldsAre(7, 64, 48, 0, 0), FieldsAre(5, 96, 48, 32, 24)));
  EXPECT_THAT(wide.levelEnemies, ElementsAre(FieldsAre(1, 0, 48, LEFT, 0)));
  EXPECT_THAT(std::tie(wide.initialXPos, wide.initialYPos, wide.initialDirection), FieldsAre(32, 48, UP));
  EXPECT_EQ(wide.cameraArea, (Rect{16, 8, 256, 144}));
  EXPECT_FALSE(ScriptsManager(layout.markers, false).cameraArea);
}

TEST(Layout, SaysWhereItsTextIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"// Nothing.", "room:1: there is no grid"},
      {". .\n\n. . .", "room:3: this row has 3 cells, and the first has 2"},
      {". .\n. T9", "room:2: cell 1,1: 'T9' is not in the legend"},
      {"@ .", "room:1: cell 0,0: a creature needs an arrow"},
      {". BI +\n. + .", "room:1: cell 1,0: big ice needs a +"},
      {"I +", "cell 1,0: this + is no part of any big ice"},
      {"camera tall 0 0 9 9", "expected: camera narrow|wide"},
      {"camera wide 0 0 9 x", "'x' is not a whole number"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { parseLayout("room", each.first); }, ThrowsMessage<SourceError>(HasSubstr(each.second)));
  }
}

TEST(Layout, ReadsNumbersOutOfMarkerNames) {
  // The number stands between the first underscore and the next. It is cut towards zero, so -1.5
  // gives -1 and not -2; what is no number, or is too large for an int, gives 0.
  const std::pair<const char*, int> cases[] = {{"a_3", 3},  {"a_2.7_9", 2}, {"a_-1.5", -1}, {"a", 0},
                                               {"a__4", 0}, {"a_3x", 0},    {"a_1e99", 0},  {"a_nan", 0},
                                               {"a_+3", 3}, {"a_+2.9", 2},  {"a_+-1", 0},   {"a_+", 0}};
  for (const auto& [name, number] : cases) EXPECT_EQ(getParam(name, 1), number) << name;
}

TEST(Layout, EverySymbolCanBeBuiltAndPlayedInEveryChapter) {
  for (const int level : {2, 22, 42}) {
    for (const MarkerKind& kind : LEGEND) {
      const std::string piece = std::string(kind.symbol) + (kind.isCreature() ? ">" : "");
      // A creature needs its arrow and big ice its three +, or the drawing would be refused before
      // anything is played.
      Room room(kind.is(BlockKind::BigIceBlock) ? piece + " +\n+ +" : ". " + piece, {.level = level});
      EXPECT_NO_THROW(room.wait(150)) << piece;
    }
  }
}

TEST(LevelData, FindsTheLineThatAPointStandsFor) {
  const Room room(R"(
    .  >  .  <> .  .  <  .
    .  .  .  .  .  .  .  >)");
  const LevelData& grid = room.level().levelData;
  for (int column = -1; column <= 8; ++column) {
    // The <> at column 3 closes one line and opens the next. Points to the left of it get cell 2,
    // and those on it or to its right get cells 4 and 5, even from columns -1 and 8, outside the
    // room.
    EXPECT_EQ(grid.retrieveMovementArea({column * 32.0 + 5, 5}, ROW),
              (column < 3 ? Rect{64, 0, 32, 24} : Rect{128, 0, 64, 24}))
        << column;
  }
  // Row 1 has an opening arrow but no closing one, so it holds no line.
  EXPECT_FALSE(grid.retrieveMovementArea({0, 24}, ROW));
  EXPECT_FALSE(grid.retrieveMovementArea({64, 0}, COLUMN));
  EXPECT_EQ(grid.getTileValueAt({8, 0}), Tile::Outside);
}

}  // namespace
}  // namespace vormelind
