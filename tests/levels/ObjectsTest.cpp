// Blocks, items and what lies on the floor.
#include <gtest/gtest.h>

#include "services/SaveManager.h"
#include "states/LevelState.h"
#include "support/Room.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

// A corridor with walls all round it.
std::string walled(std::string_view cells) {
  // The wall must be as wide as the row. A row of four cells holds three spaces, so the loop runs
  // four times and gives 2 + 4 = 6 walls, two more than the cells. Cells must therefore be parted
  // by single spaces. The closing newline lets a caller add further rows.
  std::string wall = "# #";
  for (auto count = std::ranges::count(cells, ' '); count >= 0; --count) wall += " #";
  return wall + "\n# " + std::string(cells) + " #\n" + wall + '\n';
}

// An object's sprite is named after the pixel corner of its cell: block_64_24 is column 2, row 1.
// A missing name throws, so a test stops with a message instead of following a null pointer. The
// reference holds only while the sprite lives.
const GameSprite& spriteNamed(std::string_view name) {
  const DisplayObject* const shown = findShown(name);
  if (!shown) throw std::runtime_error(std::string(name) + " is not on show");
  return dynamic_cast<const GameSprite&>(*shown);
}

// Stars vanish when each has a neighbour and there are at least as many touching pairs as stars
// less one. Three stars with one pair stay, and diagonal ones do not touch. The count does not ask
// for one single group: the last case has two separate squares, whose 4 + 4 = 8 pairs are enough
// for 8 stars.
TEST(Stars, VanishWhenAllTouchAndThePairsAreEnoughToJoinThem) {
  const std::pair<const char*, bool> cases[] = {
      {"# * . .", false},
      {"# * * .", true},
      {"# * * . *", false},
      {"# * * . * *", false},
      {"# * .\n# . *", false},
      {"# * .\n# * *", true},
      {"# * * . * *\n# * * . * *", true},
  };
  for (const auto& [stars, vanish] : cases) {
    Room room(stars);
    // Nothing is heard after the first update. The cells are given up in the second, before the
    // stars themselves are gone, which takes some of the 20 updates that follow.
    room.wait(1);
    EXPECT_EQ(room.heard("stars"), 0);
    room.wait(1);
    EXPECT_EQ(room.tileAt({1, 0}) == Tile::Free, vanish) << stars;
    room.wait(20);
    EXPECT_EQ(room.heard("stars"), vanish ? 1 : 0) << stars;
    EXPECT_EQ(room.level().blocksManager.blocks.empty(), vanish) << stars;
  }
}

TEST(Stars, WaitWhileASlideThatHasJustBegunCarriesThem) {
  Room room("# # # # # #\n> * * . I <");
  room.down(room.middleOf({3, 1}));
  room.wait(1);
  // The slide starts in the second update, the very one in which two resting stars would vanish.
  room.move(room.middleOf({3, 1}) + Point{8, 0});
  room.wait(30);
  EXPECT_EQ(room.heard("stars"), 0);
  EXPECT_EQ(room.tileAt({1, 1}), Tile::Solid);

  room.up();
  room.settle();
  room.wait(20);
  // The line settles one cell to the right, so the ice wraps from column 4 to column 1. The stars
  // come to rest side by side and then vanish.
  EXPECT_EQ(room.row(1), "> I . . . <");
}

TEST(Stars, LeaveAloneIceThatFormsWhereTheyAreVanishing) {
  Room room("# * *");
  // The stars have given up their cells by now but are still vanishing. When they finish, they
  // must not free the cell that the ice has taken.
  room.wait(3);
  room.level().blocksManager.createIceBlockAt({1, 0});
  room.wait(20);
  EXPECT_EQ(room.tileAt({1, 0}), Tile::Ice);
}

TEST(Ice, FormsAndMeltsInFortyUpdatesAndCannotBeSlidMeanwhile) {
  Room room("# . BI +\n# . + +");
  BlocksManager& blocks = room.level().blocksManager;
  // Big ice does not melt, and the last row check finds it still in place. The second fetch comes
  // while the new ice is forming and must not melt it either.
  blocks.fetchIceBlockAt({2, 0});
  blocks.createIceBlockAt({1, 0});
  blocks.fetchIceBlockAt({1, 0});
  const Block& ice = *blocks.blocks.back();
  EXPECT_EQ(room.tileAt({1, 0}), Tile::Ice);
  // The first 20 updates pass before the ice has a picture of its own. The other 20 end with its
  // shadow and with leave to slide it, while its cell counts as ice from the start.
  EXPECT_EQ(room.waitUntil([] { return findShown("block_32_0") != nullptr; }), 20);
  const std::size_t shadows = shownIn(*Utils.shadows).size();
  EXPECT_EQ(room.waitUntil([&] { return ice.isDraggable(); }), 20);
  EXPECT_EQ(shownIn(*Utils.shadows).size(), shadows + 1);

  blocks.fetchIceBlockAt({1, 0});
  room.wait(10);
  // Asking again in mid-melt must not start the 40 updates afresh: 10 have passed, so 30 remain.
  blocks.fetchIceBlockAt({1, 0});
  EXPECT_FALSE(ice.isDraggable());
  EXPECT_EQ(room.waitUntil([&] { return room.tileAt({1, 0}) == Tile::Free; }), 30);
  EXPECT_EQ(room.row(0), "# . BI +");
}

TEST(Ice, LandsWhenMeltingInterruptsItsHop) {
  Room room("# I");
  const double ground = spriteNamed("block_32_0").y;
  room.level().blocksManager.blocks[0]->hop(0);
  room.wait(3);
  // Heights grow downwards, so a hopping block has the smaller y.
  EXPECT_EQ(spriteNamed("block_32_0").y, ground - 2);
  room.level().blocksManager.fetchIceBlockAt({1, 0});
  room.wait(1);
  EXPECT_EQ(spriteNamed("block_32_0").y, ground);
}

TEST(Blocks, HoldWithTheLevelAndOnlyThoseThatWerePlayingGoOn) {
  Room room("# * * D I");
  room.wait(2);
  room.level().freeze();
  // The hold lasts longer than the stars need to vanish, so a clip that played on would leave its
  // first picture.
  room.wait(30);
  for (const char* name : {"block_32_0", "block_96_0"}) EXPECT_EQ(spriteNamed(name).gfxHandleClip().frameIndex(), 0);
  room.level().unfreeze();
  room.wait(20);
  EXPECT_EQ(room.row(0), "# . . D I");
  EXPECT_TRUE(spriteNamed("bottom").gfxHandleClip().isFinished());
  // The ice was not playing before the hold, so letting go must not set it off.
  EXPECT_EQ(spriteNamed("block_128_0").gfxHandleClip().frameIndex(), 0);
}

// Held by the level: big ice in mid-hop stops, and plays on from its second picture once let go; a key's glitter
// never stops, though the key bobs no more.
TEST(Blocks, BigIceHeldInMidHopPlaysOnAndAKeyGlittersOn) {
  Room room("# BI + k\n# + + #");
  const GameAnimClip& bigIce = spriteNamed("block_32_0").gfxHandleClip();
  const GameSprite& key = spriteNamed("block_96_0");
  room.wait(40);
  room.level().blocksManager.blocks[0]->hop(0);
  room.wait(2);
  Utils.PauseOn = true;
  room.wait(1);
  EXPECT_EQ(bigIce.frameIndex(), 1);
  const int keyFrame = key.gfxHandleClip().frameIndex();
  const double keyHeight = key.y;
  room.wait(10);
  EXPECT_NE(key.gfxHandleClip().frameIndex(), keyFrame);
  EXPECT_EQ(key.y, keyHeight);
  EXPECT_EQ(bigIce.frameIndex(), 1);

  press(room, "continueButton");
  // The level may still be held when the button is pressed, so the updates for the hop are counted
  // from the moment it lets go.
  room.waitUntil([&] { return !room.level().FREEZE_FLAG; });
  room.wait(4);
  EXPECT_EQ(bigIce.frameIndex(), 2);
  room.wait(10);
  EXPECT_EQ(bigIce.frameIndex(), 0);
  EXPECT_FALSE(room.level().blocksManager.blocks[0]->isHopping());
}

// At level 2 one object in three cells is too few and two are enough, while at level 4 one will
// do. The line with R1 in it does not hop although it is full.
TEST(Hint, AWaveOfHopsRunsAlongALineThatHoldsEnough) {
  const struct {
    const char* line;
    int level;
    bool hops;
  } cases[] = {{"> I . P <", 2, true}, {"> I . . <", 2, false}, {"> I . . <", 4, true}, {"> I R1 P <", 2, false}};
  for (const auto& [line, level, hops] : cases) {
    Room room(walled("@> # #") + line, {.level = level});
    const GameSprite& ice = spriteNamed("block_32_72");
    const double ground = ice.y;
    bool hasHopped = false;
    for (int frame = 0; frame < 200; ++frame, room.wait(1)) hasHopped |= ice.y < ground;
    EXPECT_EQ(hasHopped, hops) << line;
  }
}

// The first wave in a line runs from one end to the other, a hop every 4 updates (the first object, sent off in its
// own update, is one step ahead). Two objects at the same place along the line, in the two rows that big ice ties,
// still take turns.
TEST(Hint, TheWaveRunsFromOneEndToTheOther) {
  const struct {
    std::string_view room;
    std::vector<std::string_view> names;
    std::vector<double> along;
  } cases[] = {
      {"# # # # # #\n# @> # # # #\n> I P I . <\n# # # # # #",
       {"block_32_48", "block_64_48", "block_96_48"},
       {32, 64, 96}},
      {"# # # # # #\n# @> # # # #\n> I BI + . <\n> P + + . <\n# # # # # #",
       {"block_32_48", "block_32_72", "block_64_48"},
       {32, 32, 64}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.room);
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(seed);
      Room room(each.room, {.seed = seed});
      std::vector<double> grounds;
      for (const std::string_view name : each.names) grounds.push_back(spriteNamed(name).y);
      std::vector<int> starts(each.names.size(), -1);
      // The bound of 600 frames ends the loop if some object does not hop, and the assertion below
      // then reports it.
      while (std::ranges::count(starts, -1) > 0 && room.frame() < 600) {
        room.wait(1);
        for (std::size_t index = 0; index < starts.size(); ++index) {
          if (starts[index] < 0 && spriteNamed(each.names[index]).y < grounds[index]) starts[index] = room.frame();
        }
      }
      ASSERT_EQ(std::ranges::count(starts, -1), 0);
      std::vector<int> order = starts;
      std::ranges::sort(order);
      for (std::size_t index = 1; index < order.size(); ++index) {
        // If the first hop is seen in frame f, the others follow in f + 3 and f + 7.
        EXPECT_EQ(order[index] - order[index - 1], index == 1 ? 3 : 4);
      }
      for (std::size_t one = 0; one < starts.size(); ++one) {
        for (std::size_t other = 0; other < starts.size(); ++other) {
          // Objects at the same place along the line may hop in either order, so only pairs that
          // lie apart are compared.
          if (each.along[one] >= each.along[other]) continue;
          // The wave may set out from either end. Both ends are looked at because either object at
          // 32 may go first, and then only the last one tells the direction.
          const bool forwards = starts[0] == order.front() || starts.back() == order.back();
          EXPECT_EQ(starts[one] < starts[other], forwards) << each.names[one] << " and " << each.names[other];
        }
      }
    }
  }
}

TEST(Popsicles, AreCountedFromTheStartAndTakenWithinReach) {
  Room room(walled("@> . r Cb"));
  // The popsicle inside the crate is counted while it is still hidden. Each colour has its own
  // bit, here 1 and 4.
  EXPECT_EQ(Utils.PlayerPopsiclesToGet, 1 | 4);
  // The reach is just under 24 pixels: at 72 the popsicle at 96 stays, at 72.1 it is taken. The
  // hero has not begun to walk, so he stays where he is put.
  room.hero().xPos = 96 - 24;
  room.wait(1);
  EXPECT_EQ(Utils.PlayerPopsiclesDisplay, 0);
  room.hero().xPos += 0.1;
  room.wait(1);
  EXPECT_EQ(Utils.PlayerPopsiclesDisplay, 1);
  room.waitUntil([&] { return Utils.PlayerPopsiclesDisplay == (1 | 4); });
  EXPECT_EQ(room.heard("crate"), 1);
  EXPECT_EQ(room.row(1), "# . . . . #");
}

TEST(Popsicles, OneThatIsOwnedIsFaintAndAnEatenOneIsLost) {
  Room room(walled("@> g # y> r"));
  SaveManager.LocalData.levelPopsicles[1] = 2;
  // The saved popsicles are changed after the room was built, so the level is started again to
  // show them.
  room.main.game.changeState<LevelState>();
  EXPECT_EQ(spriteNamed("block_64_24").alpha, 0.5);
  EXPECT_EQ(spriteNamed("block_160_24").alpha, 1);
  room.wait(100);
  EXPECT_EQ(room.heard("eat"), 1);
  EXPECT_TRUE(room.level().itemsManager.items.empty());
  // The green popsicle counts as 2. The red one was eaten, so its 1 is missing from both values.
  EXPECT_EQ(Utils.PlayerPopsicles, 2);
  EXPECT_EQ(Utils.PlayerPopsiclesDisplay, 2);
}

TEST(Popsicles, AreNotTakenWhileTheyAreCarried) {
  Room room("# # # #\n> r . <\n# # @> #\n# # # #");
  room.hero().yPos -= 2;
  room.slide({1, 1}, RIGHT);
  // The cell reads as free again while the movement still exists, and the popsicle must wait until
  // that has gone.
  room.waitUntil([&] { return room.tileAt({2, 1}) == Tile::Free; });
  EXPECT_EQ(room.heard("popsicle"), 0);
  room.settle();
  EXPECT_EQ(room.heard("popsicle"), 1);
}

TEST(Doors, FollowAllTheSwitchesOneUpdateLate) {
  Room room(R"(
    #  #   #  #  #  #
    >  I   _  r  <  D
    #  y>_ #  @> #  #
    #  #   #  #  #  #)");
  const auto isOpen = [&] { return room.tileAt({5, 1}) == Tile::Free; };
  room.wait(30);
  // After 30 updates the creatures have not set out, so neither switch is held down.
  EXPECT_FALSE(isOpen());

  room.slide({2, 1}, RIGHT);
  room.settle();
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(room.heard("blip"), 2);

  room.enemy().xPos += 32;
  // In the first update the switch lets go, and the door, which looks one update later, closes in
  // the second.
  EXPECT_EQ(room.waitUntil([&] { return !isOpen(); }), 2);
  EXPECT_EQ(room.heard("doorOpen"), 1);
  EXPECT_EQ(room.heard("doorClose"), 1);
}

TEST(Floor, TheExitWinsAndSpikesAndHolesKill) {
  const struct {
    const char* corridor;
    bool wins;
    double endsAt;
    int splashes;
  } cases[] = {{"@> . E .", true, 96, 0}, {"@> . o .", false, 96, 1}, {"@> . x .", false, 81.5, 0}};
  for (const auto& [corridor, wins, endsAt, splashes] : cases) {
    Room room(walled(corridor));
    room.waitUntil([&] { return room.level().LEVEL_WON_FLAG || room.level().GAME_OVER_FLAG; });
    EXPECT_EQ(room.level().LEVEL_WON_FLAG, wins) << corridor;
    EXPECT_EQ(room.hero().xPos, endsAt) << corridor;
    EXPECT_EQ(room.heard("splash"), splashes) << corridor;
  }
}

}  // namespace
}  // namespace vormelind
