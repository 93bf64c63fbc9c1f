// A player who does not think: swipes at random legal lines at random moments. How often that wins measures how
// much a level asks of thought.
#pragma once

#include <cstdint>

#include "solve/Sandbox.h"

namespace vormelind {

struct RandomPlay {
  static constexpr int MOST_SWIPES = 12;
  static constexpr int LONGEST_WAIT = 60;  // Frames before each swipe, at most.
  static constexpr int WAIT_AFTER = 60 * FRAMES_PER_SECOND;

  int games = 0;
  int exits = 0;
  int perfectWins = 0;  // At the exit with every popsicle.

  RandomPlay& operator+=(const RandomPlay& other);
};

// One game, whose every choice, the level's chance included, follows from the seed.
RandomPlay playAtRandom(Sandbox& sandbox, std::uint64_t seed);

// The games from `first` up to `last`, not included, of a run of the seed. The sum does not depend on how a run is cut.
RandomPlay playAtRandom(Sandbox& sandbox, std::uint64_t seed, int first, int last);

}  // namespace vormelind
