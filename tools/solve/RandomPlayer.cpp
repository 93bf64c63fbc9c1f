#include "solve/RandomPlayer.h"

#include <algorithm>

namespace vormelind {
namespace {

// How long a game waits for some line to be free, before it gives up its remaining swipes.
constexpr int PATIENCE = 60 * FRAMES_PER_SECOND;

std::uint64_t bitsFrom(RandomSource& dice) {
  constexpr double WHOLE = 0x1p53;
  return static_cast<std::uint64_t>(dice.Next() * WHOLE);
}

// A line at random, then a direction that it can go in, then a distance that it can go in that direction.
Move chooseMove(RandomSource& dice, const std::vector<std::vector<Move>>& lines) {
  const std::vector<Move>& line = lines[dice.Below(static_cast<int>(lines.size()))];
  std::vector<Direction> directions;
  for (const Move& move : line) {
    if (std::ranges::count(directions, move.direction) == 0) directions.push_back(move.direction);
  }
  const Direction direction = directions[dice.Below(static_cast<int>(directions.size()))];
  std::vector<Move> ways;
  std::ranges::copy_if(line, std::back_inserter(ways), [&](const Move& move) { return move.direction == direction; });
  return ways[dice.Below(static_cast<int>(ways.size()))];
}

}  // namespace

RandomPlay& RandomPlay::operator+=(const RandomPlay& other) {
  games += other.games;
  exits += other.exits;
  perfectWins += other.perfectWins;
  return *this;
}

RandomPlay playAtRandom(Sandbox& sandbox, std::uint64_t seed) {
  RandomSource dice(seed);
  sandbox.restart();
  Random = RandomSource(bitsFrom(dice));
  sandbox.waitUntil(Level::INTRO_FRAMES);
  for (int swipes = 1 + dice.Below(RandomPlay::MOST_SWIPES); swipes > 0 && !sandbox.isOver(); --swipes) {
    sandbox.waitUntil(sandbox.frame() + dice.Below(RandomPlay::LONGEST_WAIT + 1));
    std::vector<std::vector<Move>> lines = sandbox.possibleMovesByLine();
    for (const int giveUp = sandbox.frame() + PATIENCE; lines.empty() && !sandbox.isOver() && sandbox.frame() < giveUp;
         lines = sandbox.possibleMovesByLine()) {
      sandbox.waitUntil(sandbox.frame() + 1);
    }
    if (lines.empty()) break;
    sandbox.play(chooseMove(dice, lines));
  }
  sandbox.waitUntil(sandbox.frame() + RandomPlay::WAIT_AFTER);
  return {.games = 1, .exits = sandbox.isAtExit() ? 1 : 0, .perfectWins = sandbox.isPerfectWin() ? 1 : 0};
}

RandomPlay playAtRandom(Sandbox& sandbox, std::uint64_t seed, int first, int last) {
  constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15;
  RandomPlay sum;
  for (int game = first; game < last; ++game) {
    // The generator scrambles its seed, so games of neighbouring numbers are as unlike as any.
    RandomSource seeds(seed + static_cast<std::uint64_t>(game) * SPREAD);
    sum += playAtRandom(sandbox, bitsFrom(seeds));
  }
  return sum;
}

}  // namespace vormelind
