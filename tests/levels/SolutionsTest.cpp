// The game's own levels: each has a solution in tests/replays that a person can play, and none is won by waiting.
#include <gtest/gtest.h>

#include "display/Scheduler.h"
#include "levels/Level.h"
#include "support/Solutions.h"

namespace vormelind {
namespace {

class GameLevel : public testing::TestWithParam<int> {};

TEST_P(GameLevel, CanBeWonWithEveryPopsicleByAPerson) {
  constexpr int MIXES = 2;
  const int level = GetParam();
  const Solution solution = solutionOf(level);
  EXPECT_EQ(findFaultForAPerson(solution, {.level = level}, MIXES), "");
  for (const Size size : {ReplayOptions::NARROW, ReplayOptions::WIDE}) {
    EXPECT_EQ(checkSolution(solution, {.size = size, .level = level}, false).faults, std::vector<std::string>())
        << "at a width of " << size.width;
  }
}

TEST_P(GameLevel, GivesTimeToLookAndIsNotWonByWaiting) {
  Replay replay({.level = GetParam()});
  const Level& level = replay.level();
  replay.wait(Level::INTRO_FRAMES + 6 * FRAMES_PER_SECOND);
  EXPECT_FALSE(level.hero.is(Hero::IS_GAME_OVER_STATE));
  replay.wait(60 * FRAMES_PER_SECOND);
  EXPECT_FALSE(level.LEVEL_WON_FLAG);
}

INSTANTIATE_TEST_SUITE_P(All, GameLevel, testing::Range(1, LEVEL_COUNT + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace vormelind
