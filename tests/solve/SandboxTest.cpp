// The solver's sandbox and its random player, in the small rooms of this folder.
#include <gtest/gtest.h>

#include "solve/RandomPlayer.h"
#include "solve/Sandbox.h"
#include "support/Solutions.h"

namespace vormelind {
namespace {

ReplayOptions room(const char* name, Size size = ReplayOptions::NARROW) {
  const std::string path = std::string(TESTS_DIR "/solve/") + name;
  return {.size = size, .level = 2, .layout = parseLayout(path, readFile(path))};
}

// What the level and the services that it reads hold in each of the frames played, chance included.
std::vector<std::uint64_t> trace(Sandbox& sandbox, int frames) {
  std::vector<std::uint64_t> prints;
  for (const int end = sandbox.frame() + frames; sandbox.frame() < end && !sandbox.isOver();) {
    sandbox.waitUntil(sandbox.frame() + 1);
    Fingerprint print;
    RandomSource chance = Random;
    print.add(sandbox.fingerprint(1), chance.Next(), Utils.PlayerSteps, Utils.PlayerPopsiclesDisplay,
              Utils.PlayerPopsicles);
    prints.push_back(print.value());
  }
  return prints;
}

// Play after a moment goes as it went the first time, however much was played in between. Anything that play
// changes and the moment leaves out shows here, if the level ever reads it: chance, for one, is drawn for the hint
// that makes a line hop.
TEST(Sandbox, ReturnsToAMomentWithAllThatPlayGoesOnFrom) {
  constexpr int FRAMES = 400;
  Sandbox sandbox(room("two-gates.txt"));
  sandbox.waitUntil(Level::INTRO_FRAMES);
  Sandbox::Moment moment;
  sandbox.save(moment);
  const Move swipe{Level::INTRO_FRAMES + 30, {3, 4}, UP, 1};

  sandbox.play(swipe);
  const std::vector<std::uint64_t> first = trace(sandbox, FRAMES);
  sandbox.play({sandbox.frame(), {5, 4}, UP, 1});
  trace(sandbox, FRAMES);

  sandbox.restore(moment);
  sandbox.play(swipe);
  EXPECT_EQ(trace(sandbox, FRAMES), first);
  sandbox.restart();
  sandbox.waitUntil(Level::INTRO_FRAMES);
  sandbox.play(swipe);
  EXPECT_EQ(trace(sandbox, FRAMES), first);
}

// The counts of a run follow from its seed alone, however it is cut among processes.
// The same in levels of the game with every kind of creature, and a camera that follows, through their solutions.
TEST(Sandbox, ReturnsToAMomentOfTheGamesLevels) {
  for (const int level : {19, 23, 37, 49, 52, 58, 60}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Sandbox sandbox({.size = ReplayOptions::NARROW, .level = level, .layout = loadLayout(level)});
    const Solution solution = solutionOf(level);
    const auto play = [&] {
      std::vector<std::uint64_t> prints;
      for (const Move& move : solution.moves) {
        std::ranges::copy(trace(sandbox, move.frame - sandbox.frame()), std::back_inserter(prints));
        sandbox.play(move);
      }
      std::ranges::copy(trace(sandbox, solution.endFrame - sandbox.frame()), std::back_inserter(prints));
      return prints;
    };
    sandbox.waitUntil(Level::INTRO_FRAMES);
    Sandbox::Moment moment;
    sandbox.save(moment);
    const std::vector<std::uint64_t> first = play();
    EXPECT_TRUE(sandbox.isPerfectWin());
    sandbox.restore(moment);
    EXPECT_EQ(play(), first);
  }
}

TEST(RandomPlayer, CountsTheSameWinsForASeedHoweverTheGamesAreCut) {
  constexpr int GAMES = 30;
  Sandbox sandbox(room("two-gates.txt"));
  const RandomPlay whole = playAtRandom(sandbox, 7, 0, GAMES);
  RandomPlay cut = playAtRandom(sandbox, 7, 0, 11);
  cut += playAtRandom(sandbox, 7, 11, GAMES);
  EXPECT_EQ(std::tie(whole.games, whole.exits, whole.perfectWins), std::tie(cut.games, cut.exits, cut.perfectWins));
  EXPECT_EQ(whole.games, GAMES);
  // Both gates must be opened, so some games win and some do not; and a win here takes the popsicle on the way.
  EXPECT_GT(whole.exits, 0);
  EXPECT_LT(whole.exits, GAMES);
  EXPECT_EQ(whole.perfectWins, whole.exits);
}

}  // namespace
}  // namespace vormelind
