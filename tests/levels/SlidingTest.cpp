/*
 * Plays swipes on small rooms and checks the grid, the movements, the teleports and what is shown.
 * A test puts the finger down, moves it and lifts it, letting frames pass between, and a movement
 * then carries the line, snaps it to whole cells and stays a little longer before it goes. While
 * it exists it reserves its cells in the grid, so most checks first let the room settle. The last
 * test sends random overlapping swipes and compares the grid with one built afresh from the
 * objects.
 */
#include <gmock/gmock.h>

#include <utility>

#include "levels/collisions/TeleportCollision.h"
#include "support/Room.h"
#include "support/Shown.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

using testing::ElementsAre;

// Brumo sleeps in a corner, out of the way.
constexpr std::string_view CROSS = R"(
  #  #  v  #  #  #
  #  #  P  #  #  #
  >  I  .  .  r  <
  #  #  *  #  #  #
  #  #  ^  #  @> #
  #  #  #  #  #  #)";

const auto& movementsOf(const Room& room) { return room.level().movementsManager.movements; }

// Starts a slide from the cell, and gives the finger's place. The line has not moved yet.
Point grab(Room& room, Cell cell, const Axis& axis) {
  room.down(room.middleOf(cell));
  // Eight pixels along one axis are enough to start a slide. The finger is still down afterwards,
  // and later moves must start from the place returned here.
  const Point finger = room.middleOf(cell) + axis.point(8);
  room.move(finger);
  room.wait(1);
  return finger;
}

// Moves the finger gently, and waits until the line has come twice as far.
void drag(Room& room, Point& finger, Point distance) {
  for (int step = 0; step < 8; ++step) {
    room.move(finger = finger + distance * 0.125);
    room.wait(1);
  }
  room.move(finger);
  // The line closes 60 percent of the gap in an update, so after 15 updates next to nothing is
  // left and the places can be compared.
  room.wait(15);
}

// The cells that red crosses stand on.
std::vector<Cell> crossesIn(const Room& room) {
  std::vector<Cell> cells;
  for (const DisplayObject* shown : shownIn(*Utils.topWorld)) {
    const auto* const image = dynamic_cast<const Image*>(shown);
    if (!image || image->texture().name != "redCross") continue;
    // The image's place is on the screen, so the camera's is added to get back into the level. The
    // extra pixel moves the point off the corner, where rounding could pick the neighbouring cell.
    cells.push_back(cellAt(Point{image->x, image->y} + room.level().camera.position() + Point{1, 1}));
  }
  return cells;
}

// The row has four cells between its ends and the column three, so a swipe counts modulo that
// length: 6 cells left come to 2, 5 down come to 2, and 3 up change nothing. The odd screen size
// shows that the swipe does not depend on the shape.
TEST(Sliding, ASwipeMovesItsLineByWholeCellsAndWraps) {
  const struct {
    Direction direction;
    int cells;
    const char* line;
  } cases[] = {
      {RIGHT, 1, "> r I . . <"}, {RIGHT, 3, "> . . r I <"}, {LEFT, 1, "> . . r I <"}, {LEFT, 6, "> . r I . <"},
      {DOWN, 1, "v * P . ^ #"},  {DOWN, 5, "v . * P ^ #"},  {UP, 1, "v . * P ^ #"},   {UP, 3, "v P . * ^ #"},
  };
  for (const Size size : {ReplayOptions::WIDE, ReplayOptions::NARROW, Size{1001, 713}}) {
    for (const auto& [direction, cells, line] : cases) {
      Room room(CROSS, {.size = size});
      room.slideAndSettle({2, 2}, direction, cells);
      EXPECT_EQ(isHorizontal(direction) ? room.row(2) : room.column(2), line);
      EXPECT_THAT(room.speaker.effects, testing::IsSupersetOf({"wop", "shine", "wip"}));
    }
  }
}

// Straight along an axis 6 pixels are enough and 5 are not. On the exact diagonal 10 by 10 is too
// little although it is over 14 long, and 11 by 11 goes to the row. The steeper 4 by 9 starts a
// column with less than 10.
TEST(Sliding, TheFingerMustTravelFurtherTheMoreItSlants) {
  const std::pair<Point, const Axis*> cases[] = {{{5, 0}, nullptr},   {{6, 0}, &ROW},   {{0, -6}, &COLUMN},
                                                 {{10, 10}, nullptr}, {{11, 11}, &ROW}, {{4, 9}, &COLUMN}};
  for (const auto& [travel, axis] : cases) {
    Room room(CROSS);
    room.down(room.middleOf({2, 2}));
    room.move(room.middleOf({2, 2}) + travel);
    room.wait(1);
    // This must stop the test, since the next line reads the first movement.
    ASSERT_EQ(movementsOf(room).size(), axis ? 1 : 0) << travel.x << ',' << travel.y;
    EXPECT_TRUE(!axis || movementsOf(room)[0]->axis.isHorizontal == axis->isHorizontal);
  }
}

TEST(Sliding, ASwipeMayMissItsLineByHalfACell) {
  // The row reaches 12 pixels up and down from its middle. Half a cell more makes 24, so 23 still
  // catches it and 25 does not.
  for (const auto& [miss, slides] : {std::pair{-25, false}, {-23, true}, {23, true}, {25, false}}) {
    Room room(CROSS);
    const Point finger = room.middleOf({3, 2}) + Point{0, static_cast<double>(miss)};
    room.down(finger);
    room.move(finger + Point{8, 0});
    room.wait(1);
    EXPECT_EQ(!movementsOf(room).empty(), slides) << miss;
  }
}

TEST(Sliding, TheLineFollowsTheFingerWithDampingAndIsSolidMeanwhile) {
  Room room(CROSS);
  // The line goes twice as far as the finger, so 5 pixels send it from 32 towards 42. The first
  // update leaves it at 32. After that the gap of 10 shrinks to 4, 1.6 and 0.64, which gives 38,
  // 40.4 and 41.36.
  room.move(grab(room, {2, 2}, ROW) + Point{5, 0});
  for (const double x : {32.0, 38.0, 40.4, 41.36}) {
    room.wait(1);
    EXPECT_DOUBLE_EQ(movementsOf(room)[0]->origin().x, x);
  }
  // One of these cells is empty and the other holds the popsicle: the whole line is reserved, not
  // just its objects.
  EXPECT_EQ(room.tileAt({3, 2}), Tile::Solid);
  EXPECT_EQ(room.tileAt({4, 2}), Tile::Solid);
}

// The finger is read on the screen, where it stays while the level shakes under it.
TEST(Sliding, AShakeNeitherStartsNorMovesASlide) {
  Room room(CROSS);
  room.down(room.middleOf({2, 2}));
  room.level().camera.shake();
  // Twenty updates outlast the shake, and the finger has not moved on the screen in any of them.
  room.wait(20);
  EXPECT_TRUE(movementsOf(room).empty());
  room.up();

  grab(room, {2, 2}, ROW);
  room.level().camera.shake();
  room.wait(20);
  EXPECT_EQ(movementsOf(room)[0]->origin().x, 32);
}

TEST(Sliding, OnlyAQuickLastStepThatIsLiftedPushesOneCellFurther) {
  const struct {
    double lastStep;
    bool isCancelled;
    const char* row;
  } cases[] = {
      {2, false, "> I . . r <"}, {2.5, false, "> r I . . <"}, {-2.5, false, "> . . r I <"}, {9, true, "> I . . r <"}};
  for (const auto& [lastStep, isCancelled, row] : cases) {
    Room room(CROSS);
    // No update runs between this step and the lift, so the line has not followed the finger.
    // Whatever cell it reaches comes from the push alone.
    room.move(grab(room, {2, 2}, ROW) + Point{lastStep, 0});
    // A cancelled touch does not push, even after a step of 9 that is far above the limit between
    // 2 and 2.5.
    isCancelled ? room.main.stage.cancelTouch() : room.up();
    room.settle();
    EXPECT_EQ(room.row(2), row) << lastStep;
  }
}

TEST(Sliding, ASnappingLineCanBeCaughtAndASettledOneStaysReservedUntilItsRailsFade) {
  Room room(CROSS);
  room.slide({2, 2}, RIGHT);
  // The movement belongs to the manager, so this reference may be used only until the movement
  // goes.
  const Movement& movement = *movementsOf(room)[0];
  room.down(room.middleOf({3, 2}));
  room.wait(20);
  // The finger caught the line in mid-snap, and holding it keeps the line from settling.
  EXPECT_EQ(movement.stateMachine.currentState, Movement::IS_MOVING_STATE);

  room.move(room.middleOf({3, 2}));
  room.up();
  room.waitUntil([&] { return movement.stateMachine.currentState == Movement::IS_OVER_STATE; });
  EXPECT_EQ(room.tileAt({3, 2}), Tile::Solid);
  // The column crosses the row at 2, 2, which is reserved until the row's movement goes. That
  // happens in this frame, and the grid shows the objects again, with the ice one cell further
  // right.
  grab(room, {2, 1}, COLUMN);
  EXPECT_EQ(room.tileAt({3, 2}), Tile::Free);
  EXPECT_EQ(room.tileAt({2, 2}), Tile::Ice);

  // The crossing swipe is tried again, and starts in the frame after the first movement has gone.
  EXPECT_EQ(room.settle(), 4);
  // Cells reserved by another movement make the swipe wait, and no cross is shown for them.
  EXPECT_THAT(crossesIn(room), testing::IsEmpty());
  room.wait(1);
  EXPECT_EQ(movementsOf(room).size(), 1);
}

// In the first case the creature in column 2 is passed over and the cross marks the hero in column
// 3. Big ice ties row 2 to the line, so the wall at the start of that row is in the way. An empty
// line and one without an end on the right refuse to slide without a cross.
TEST(Sliding, ARedCrossMarksTheFirstThingInTheWay) {
  const std::pair<std::string, std::vector<Cell>> cases[] = {
      {"> I y> @> <", {{3, 1}}},           {"> T1 m> y> <", {{2, 1}}}, {"> I R1 D <", {{2, 1}}},
      {"> BI + . <\n# + + # #", {{0, 2}}}, {"> . . . <", {}},          {"> I . . #", {}},
  };
  for (const auto& [rows, crosses] : cases) {
    Room room("# # # # #\n" + rows);
    grab(room, {1, 1}, ROW);
    EXPECT_TRUE(movementsOf(room).empty()) << rows;
    EXPECT_EQ(crossesIn(room), crosses) << rows;
  }
}

TEST(Sliding, BigIceTiesLinesTogetherAndStopsAtTheTeleports) {
  Room room(R"(
    #  #  #  #  #  #  #
    >  .  BI +  .  r  <
    >  I  +  +  BP +  <
    >  *  .  .  +  +  <)");
  // The lower big ice already touches the right end and cannot pass through it, so none of the
  // three tied rows moves and no impact is heard.
  room.slideAndSettle({1, 3}, RIGHT);
  EXPECT_EQ(room.row(1), "> . BI + . r <");
  EXPECT_EQ(room.heard("iceImpact"), 0);

  // Three cells are asked for, but the upper big ice meets the left end after one. The small ice
  // and the star wrap round to column 5, as single objects may.
  room.slideAndSettle({1, 3}, LEFT, 3);
  EXPECT_EQ(room.row(1), "> BI + . r . <");
  EXPECT_EQ(room.row(2), "> + + BI + I <");
  EXPECT_EQ(room.row(3), "> . . + + * <");
  EXPECT_EQ(room.heard("iceImpact"), 1);
}

TEST(Teleports, WhatGoesInDarkensWhileItsGhostComesOutBrightening) {
  Room room(CROSS);
  // The ghost is taken before the slide begins and stays hidden until something enters the far
  // end.
  const Image& ghost = room.level().collisionsManager.teleports[1]->ghost();
  const auto& popsicle = static_cast<const GameSprite&>(*findShown("block_128_48")).gfxHandleClip();
  Point finger = grab(room, {2, 2}, ROW);
  EXPECT_FALSE(ghost.visible);

  const struct {
    double slid;
    Colour ghost;
    Colour original;
  } steps[] = {
      {3, 0x666666, WHITE}, {7, 0xAAAAAA, WHITE}, {11, 0xDDDDDD, WHITE}, {21, WHITE, 0xDDDDDD}, {29, WHITE, 0x666666}};
  double slid = 0;
  for (const auto& step : steps) {
    // The line goes twice as far as the finger, so the finger moves half the difference. The
    // exchange gives the old distance and stores the new one, which the checks below then use.
    drag(room, finger, {(step.slid - std::exchange(slid, step.slid)) / 2, 0});
    EXPECT_TRUE(ghost.visible);
    EXPECT_THAT(ghost.texture().name, testing::StartsWith("redPopsicle"));
    // The ghost comes out of the left end, whose cell starts at 0, so its place in the level
    // equals the distance slid.
    EXPECT_EQ(ghost.x, roundHalfUp(slid - room.level().camera.xPos));
    EXPECT_EQ(ghost.tint, step.ghost) << slid;
    EXPECT_EQ(popsicle.tint, step.original) << slid;
  }

  // It is handed over in the very frame in which it is wholly inside.
  room.up();
  room.waitUntil([&] { return room.heard("shine") > 0; });
  // The popsicle was near 160 when it went in, so a place below 64 shows that it now stands at the
  // left end.
  EXPECT_LT(room.level().itemsManager.items[0]->xPos, 64);
  EXPECT_FALSE(ghost.visible);
}

TEST(Teleports, OnlyThoseOfTheSlidingLineAreLit) {
  Room room(CROSS);
  const auto lit = [&] {
    std::vector<Tile> tiles;
    for (const TeleportCollision* teleport : room.level().collisionsManager.teleports) {
      if (teleport->IS_SELECTED) tiles.push_back(teleport->tile);
    }
    return tiles;
  };
  room.slide({2, 2}, UP);
  // The row's ends stay dark although the row crosses this column in the swiped cell.
  EXPECT_THAT(lit(), ElementsAre(Tile::TopEnd, Tile::BottomEnd));
  room.settle();
  EXPECT_THAT(lit(), ElementsAre());
}

TEST(Teleports, ASharedOneThatTurnsAwayInMidSnapCostsNoTeleport) {
  Room room("# # # # # # #\n> I . <> . C <");
  // The right line is let go and still snapping when the left one starts, and both use the end in
  // column 3.
  room.move(grab(room, {4, 1}, ROW) + Point{3, 0});
  room.up();
  room.slideAndSettle({1, 1}, RIGHT);
  // Both lines moved one cell to the right. The crate wrapped through the shared end to column 4,
  // even though that end had turned to the left line by then.
  EXPECT_EQ(room.row(1), "> . I <> C . <");
  EXPECT_EQ(room.tileAt({4, 1}), Tile::Crate);
}

TEST(Teleports, TheyAndMovementsOutliveWhatTheyWatch) {
  Room room(R"(
    #  #  #  #  #
    >  C  .  r  <
    #  #  #  @^ #
    #  #  #  #  #)");
  // The line has three cells, so a slide of three brings the crate back to column 1.
  room.slide({2, 1}, RIGHT, 3);
  room.waitUntil([&] { return room.tileAt({1, 1}) == Tile::Crate; });
  room.level().blocksManager.fetchCrateAt({1, 1});
  room.level().blocksManager.destroyCrate();
  room.wait(1);
  // The movement is still there after its crate has been destroyed, so it has to finish without
  // touching it.
  ASSERT_EQ(movementsOf(room).size(), 1);
  room.waitUntil([&] { return room.heard("popsicle") > 0; });
  room.wait(2);
  EXPECT_EQ(room.row(1), "> . . . <");
}

// The grid as it would be if it were marked afresh from the layout and the objects.
std::vector<Tile> gridFromObjects(const Level& level) {
  LevelData grid(level.scriptsManager.levelSize);
  for (const GenericScript& record : level.scriptsManager.levelCollisions) {
    grid.setTileValueAt(cellAt({record.x, record.y}), tileOf(static_cast<CollisionKind>(record.type)));
  }
  std::vector<Cell> taken;
  const auto mark = [&](const DraggableObject& object) {
    EXPECT_EQ(object.position(), cornerOf(object.cell()));
    forEachCellOf(object.footprint(), [&](Cell cell) {
      EXPECT_EQ(grid.getTileValueAt(cell), Tile::Free);
      // The cells taken are listed beside the grid, so a second object in a cell is noticed even
      // if the first one marked it as free.
      EXPECT_EQ(std::ranges::count(taken, cell), 0);
      taken.push_back(cell);
      grid.setTileValueAt(cell, object.getTileValue());
    });
  };
  for (const auto& block : level.blocksManager.blocks) mark(*block);
  for (const auto& item : level.itemsManager.items) mark(*item);
  return grid.tiles();
}

// A careless swipe, which leaves no time for the one before it.
void swipeAtRandom(Room& room, RandomSource& dice) {
  const LevelData& grid = room.level().levelData;
  // The outermost cells are left out: in a room 7 wide the column is 1 to 5.
  Point finger = room.middleOf({1 + dice.Below(grid.T_WIDTH - 2), 1 + dice.Below(grid.T_HEIGHT - 2)});
  const Axis& axis = dice.Below(2) == 0 ? ROW : COLUMN;
  room.down(finger);
  for (int steps = dice.Below(6); steps > 0; --steps) {
    // Each step goes up to 18 pixels either way along the axis and up to 2 across it. The pause
    // after it may be no update at all, so several steps can fall into one frame.
    room.move(finger = finger + axis.point(dice.Next() * 36 - 18, dice.Next() * 4 - 2));
    room.wait(dice.Below(3));
  }
  dice.Below(10) == 0 ? room.main.stage.cancelTouch() : room.up();
  room.wait(dice.Below(3));
}

TEST(Sliding, RandomOverlappingSwipesAlwaysSettleIntoAGridThatMatchesTheObjects) {
  constexpr std::string_view ROOMS[] = {
      R"(#  v  v  #  v  v  #
         >  I  r  <> *  .  <
         >  C  *  <> .  P  <
         #  ^v ^v #  ^v ^v #
         >  *  .  <> Cg I  <
         >  .  I  <> C  .  <
         #  ^  ^  #  ^  ^  #
         #  #  #  @> #  #  #
         #  #  #  #  #  #  #)",
      R"(#  v  v  v  v  v  #
         >  BI +  .  *  r  <
         >  +  +  C  .  I  <
         >  *  .  BP +  .  <
         >  Cb @> +  +  *  <
         #  ^  ^  ^  ^  ^  #)",
      R"(#  v  #  v  v  v  #
         >  I  <> *  Cr .  <
         #  ^v #  .  @v C  #
         >  *  <> g  C  *  <
         #  ^  #  ^  ^  ^  #)",
  };
  // The fixed seed makes a failing round come again in the same way. The dice run on from room to
  // room, so the same room gets other swipes each time.
  RandomSource dice(1);
  int slides = 0;
  int overlaps = 0;
  for (int round = 0; round < 300; ++round) {
    Room room(ROOMS[round % std::size(ROOMS)]);
    for (int burst = 0; burst < 10; ++burst) {
      for (int swipe = 0; swipe < 8; ++swipe) {
        swipeAtRandom(room, dice);
        if (movementsOf(room).size() > 1) ++overlaps;
      }
      // A broken crate and a vanishing star give up their cells before they go.
      room.waitUntil([&] {
        return movementsOf(room).empty() && std::ranges::all_of(room.level().blocksManager.blocks, &Block::isDraggable);
      });
      // The comparison needs everything at rest, because a movement's reserved cells would differ
      // from the objects' own. It stops at the first bad round, since the swipes after it would
      // tell nothing new.
      ASSERT_EQ(room.level().levelData.tiles(), gridFromObjects(room.level())) << "round " << round;
    }
    slides += room.heard("wop");
  }
  // Or else the rooms have stopped testing anything.
  EXPECT_GT(slides, 3000);
  EXPECT_GT(overlaps, 3000);
}

}  // namespace
}  // namespace vormelind
