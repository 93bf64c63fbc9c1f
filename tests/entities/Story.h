// Watching a creature in a room.
#pragma once

#include <gmock/gmock.h>

#include "support/Room.h"

namespace vormelind {

// Plays on, from the end of the intro at the earliest, until the creature has changed its state so many times. Tells
// how many frames ended in each state, as in "WALKING 21, PUNCHING 33, WALKING".
inline std::string story(Room& room, const Entity& creature, int changes) {
  const auto stateName = [&] {
    const std::string_view name = creature.stateMachine.currentState.name();
    return std::string(
        name.substr(StateNames::PREFIX.size(), name.rfind(StateNames::SUFFIX) - StateNames::PREFIX.size()));
  };
  if (creature.is(Entity::IS_INTRO_STATE)) room.wait(Level::INTRO_FRAMES - room.frame());
  std::string told = stateName();
  for (int change = 0; change < changes; ++change) {
    const State state = creature.stateMachine.currentState;
    const int frames = room.waitUntil([&] { return !creature.is(state); });
    told.append(" ").append(std::to_string(frames)).append(", ").append(stateName());
  }
  return told;
}

// Plays until the creature is in that state, and gives the number of frames that took.
inline int waitFor(Room& room, const Entity& creature, State state) {
  return room.waitUntil([&] { return creature.is(state); });
}

// Plays until the first enemy has been removed, and gives the number of frames that took.
inline int waitForRemoval(Room& room) {
  return room.waitUntil([&] { return !room.level().enemiesManager.enemies.front(); });
}

// The drawing, with each ? replaced by the next of `pieces`.
inline std::string filledIn(std::string drawing, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) drawing.replace(drawing.find('?'), 1, piece);
  return drawing;
}

// A room of one row. Its walls are thick enough for a boar, and the first cell of the row is 2,1.
inline std::string corridor(std::string_view row) {
  std::string wall = "# # # #";
  for (auto cells = std::ranges::count(row, ' '); cells >= 0; --cells) wall += " #";
  return filledIn("?\n# # ? # #\n?", {wall, row, wall});
}

}  // namespace vormelind
