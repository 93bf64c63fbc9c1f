// A player who touches at random. For a long run, set RANDOM_PLAYER_FRAMES and give --gtest_random_seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; not every compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "levels/Level.h"
#include "services/SaveManager.h"
#include "support/Shown.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

class RandomPlayer : public Replay {
 public:
  explicit RandomPlayer(const ReplayOptions& options) : Replay(options), dice_(options.seed) {
    SaveManager.LocalData.totalPopsicles = dice_.Below(12);
    Utils.RateCounter = dice_.Below(10);  // As if so many levels had been started before.
    std::fill_n(SaveManager.LocalData.levelUnlocked.begin(), options.level, true);
    std::fill_n(SaveManager.LocalData.levelSteps.begin(), std::max(options.level - 1, 0), 50);
  }

  void doSomething() {
    const int choice = dice_.Below(40);
    if (main.game.isFading()) ++touchesInFades;
    down({dice_.Next() * Utils.LogicalWidth(), dice_.Next() * SharedSettings::LOGICAL_HEIGHT});
    if (choice < 24) drag();
    if (choice % 10 == 0) wait(dice_.Below(60));
    if (choice % 20 == 1) {
      main.deactivate();
      main.activate();
      ++trips;
    }
    up();
    wait(dice_.Below(8));
    main.stage.render(quads_);
    speaker.effects.clear();
  }

  int touchesInFades = 0;
  int trips = 0;  // To the background and back.

  // By the buttons that lead there. False if the game is stuck.
  bool reachesTheMenu() {
    for (int count = 0; count < 2000 && screen() != "MenuState"; ++count) {
      if (screen() != "LevelState") tap({1, 1});
      for (const char* button :
           {"continueButton", "laterButton", "quitButton", "pauseButton", "noButton", "back", "backButton"}) {
        const bool resumes = panel() == "PausePanel" && std::string_view(button) == "continueButton";
        if (!resumes && findShown(button)) press(*this, button);
      }
      wait(1);
    }
    return screen() == "MenuState";
  }

 private:
  void drag() {
    const Axis& axis = dice_.Below(2) == 0 ? ROW : COLUMN;
    const Point speed = axis.point(dice_.Next() * 30 - 15, dice_.Next() * 4 - 2);
    for (int steps = 1 + dice_.Below(10); steps > 0; --steps) {
      move(finger() + speed);
      wait(dice_.Below(2));
    }
  }

  RandomSource dice_;
  DrawList quads_;
};

void expectTeleportsInPlace(const Level& level) {
  for (const GenericScript& record : level.scriptsManager.levelCollisions) {
    const Tile tile = tileOf(static_cast<CollisionKind>(record.type));
    if (isTeleport(tile)) {
      EXPECT_EQ(level.levelData.getTileValueAt(cellAt({record.x, record.y})), tile);
    }
  }
}

// Only blocks write these tiles, so each of them must lie under a block of its kind; and a crate or ice that no line
// carries holds its cells. (A star gives up its cell while it vanishes.)
void expectGridToMatchBlocks(const Level& level) {
  const auto isBlocksOwn = [](Tile tile) { return tile == Tile::Crate || tile == Tile::Ice || tile == Tile::Star; };
  std::set<std::tuple<int, int, Tile>> covered;
  for (const auto& block : level.blocksManager.blocks) {
    const Tile tile = block->getTileValue();
    if (block->dead || !isBlocksOwn(tile)) continue;
    forEachCellOf(block->footprint(), [&](Cell cell) {
      covered.emplace(cell.column, cell.row, tile);
      if (tile != Tile::Star && !block->movement()) {
        EXPECT_EQ(level.levelData.getTileValueAt(cell), tile) << "at " << cell.column << ',' << cell.row;
      }
    });
  }
  const LevelData& grid = level.levelData;
  for (int row = 0; row < grid.T_HEIGHT; ++row) {
    for (int column = 0; column < grid.T_WIDTH; ++column) {
      const Tile tile = grid.getTileValueAt({column, row});
      if (isBlocksOwn(tile)) {
        EXPECT_TRUE(covered.contains({column, row, tile})) << "at " << column << ',' << row;
      }
    }
  }
}

// What the program has taken from the heap and not given back.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// The pages of memory that the process holds, in bytes; only reported, since allocators keep freed pages.
long residentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST(RandomPlayer, BreaksNothingAndCanAlwaysLeave) {
  constexpr int FRAMES_A_RUN = 2000;
  constexpr int WARM_UP_RUNS = LEVEL_COUNT + 1;  // Every level has been loaded once.
  constexpr std::size_t HEAP_SLACK = 64 << 10;
  const char* const frames = std::getenv("RANDOM_PLAYER_FRAMES");
  const int runs = std::max(frames ? std::atoi(frames) / FRAMES_A_RUN : 0, 2 * WARM_UP_RUNS);
  std::set<std::string> seen;
  int touchesInFades = 0;
  int trips = 0;
  std::size_t heapAfterWarmUp = 0;
  long residentAfterWarmUp = 0;
  for (int run = 0; run < runs && !HasFailure(); ++run) {
    const std::uint64_t seed = GTEST_FLAG_GET(random_seed) * 1'000'000ULL + run;
    SCOPED_TRACE(seed);
    {
      RandomPlayer player({.size = run % 2 == 0 ? ReplayOptions::WIDE : ReplayOptions::NARROW,
                           .seed = seed,
                           .level = run % (LEVEL_COUNT + 1)});
      while (player.frame() < FRAMES_A_RUN && !HasFailure()) {
        player.doSomething();
        seen.insert(std::string(player.screen()).append(" ").append(player.panel()));
        if (player.screen() != "LevelState") continue;
        expectTeleportsInPlace(player.level());
        expectGridToMatchBlocks(player.level());
      }
      EXPECT_TRUE(player.reachesTheMenu()) << "stuck on " << player.screen() << ' ' << player.panel();
      touchesInFades += player.touchesInFades;
      trips += player.trips;
    }
    if (run == WARM_UP_RUNS - 1) {
      heapAfterWarmUp = heapInUse();
      residentAfterWarmUp = residentBytes();
    }
  }
  const std::size_t heapAtEnd = heapInUse();
  if (frames) {
    std::cout << runs << " runs of " << FRAMES_A_RUN << " frames from seed "
              << GTEST_FLAG_GET(random_seed) * 1'000'000ULL << "; heap in use after the warm-up " << heapAfterWarmUp
              << " bytes, at the end " << heapAtEnd << "; touches in fades " << touchesInFades
              << ", trips to the background " << trips << "; resident " << residentAfterWarmUp << " and "
              << residentBytes() << " bytes\n";
  }
  if (HasFailure()) return;  // The run was cut short.
  EXPECT_LE(heapAtEnd, heapAfterWarmUp + HEAP_SLACK) << "the heap grows from one game to the next";
  for (const char* place : {"LogoState ", "SplashState ", "MenuState ", "OptionsState ", "LevelSelectionState ",
                            "IntroState ", "LevelState ", "LevelState PausePanel", "LevelState HelpPanel",
                            "LevelState GameOverPanel", "LevelState RatePanel"}) {
    EXPECT_TRUE(seen.contains(place)) << "the player never saw " << place;
  }
  EXPECT_GT(touchesInFades, 0);
  EXPECT_GT(trips, 0);
}

}  // namespace
}  // namespace vormelind
