// A small drawn room, played in the real game:
//
//   Room room(R"(
//     #  #  #  #  #
//     >  I  .  r  <
//     #  @> .  E  #
//     #  #  #  #  #)");
//   room.slideAndSettle({1, 1}, RIGHT);
//   EXPECT_EQ(room.row(1), "> r I . <");
//
// docs/levels.md has the legend. Nothing checks a room, and Brumo starts at 0,0 if it has no place for him.
#pragma once

#include <functional>
#include <string>

#include "levels/Level.h"
#include "replay/Replay.h"

namespace vormelind {

class Room : public Replay {
 public:
  // At frame 0 of level 2, which has neither help nor a moving camera, unless the options name another level.
  explicit Room(std::string_view drawing, ReplayOptions options = {});

  Hero& hero() const { return level().hero; }
  // By its place in reading order. Throws if it has died.
  Enemy& enemy(int index = 0) const;
  Tile tileAt(Cell cell) const { return level().levelData.getTileValueAt(cell); }
  // The middle of a cell on the screen.
  Point middleOf(Cell cell) const { return cornerOf(cell) + HALF_TILE - level().camera.position(); }

  // What stands in a line of the grid, in the legend's symbols: teleports, blocks and items, and # for what else is
  // solid.
  std::string row(int index) const { return line({0, index}, RIGHT); }
  std::string column(int index) const { return line({index, 0}, DOWN); }
  // How often that effect has been heard.
  int heard(std::string_view sound) const;

  // Plays all of the intro but its last frame, in which the creatures take their first step.
  void skipIntro() { wait(Level::INTRO_FRAMES - 1 - frame()); }
  // Plays until the condition holds, and gives the number of frames that took. Throws if it is more than `limit`.
  int waitUntil(const std::function<bool()>& condition, int limit = 1000);
  // Plays until every movement is gone.
  int settle();
  void slideAndSettle(Cell cell, Direction direction, int cells = 1);

 private:
  std::string line(Cell first, Direction direction) const;
  std::string_view symbolAt(Cell cell) const;
};

}  // namespace vormelind
