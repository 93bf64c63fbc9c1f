// A player who touches at random. For a long run, set RANDOM_PLAYER_FRAMES and give --gtest_random_seed.
#include <gtest/gtest.h>

#include <cstdlib>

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
    std::fill_n(SaveManager.LocalData.levelUnlocked.begin(), options.level, true);
    std::fill_n(SaveManager.LocalData.levelSteps.begin(), std::max(options.level - 1, 0), 50);
  }

  void doSomething() {
    const int choice = dice_.Below(40);
    down({dice_.Next() * Utils.LogicalWidth(), dice_.Next() * SharedSettings::LOGICAL_HEIGHT});
    if (choice < 24) drag();
    if (choice % 10 == 0) wait(dice_.Below(60));
    if (choice % 20 == 1) {
      main.deactivate();
      main.activate();
    }
    up();
    wait(dice_.Below(8));
    main.stage.render(quads_);
    speaker.effects.clear();
  }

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

TEST(RandomPlayer, BreaksNothingAndCanAlwaysLeave) {
  constexpr int FRAMES_A_RUN = 2000;
  const char* const frames = std::getenv("RANDOM_PLAYER_FRAMES");
  const int runs = frames ? std::atoi(frames) / FRAMES_A_RUN : LEVEL_COUNT + 1;
  for (int run = 0; run < runs && !HasFailure(); ++run) {
    const std::uint64_t seed = GTEST_FLAG_GET(random_seed) * 1'000'000ULL + run;
    SCOPED_TRACE(seed);
    RandomPlayer player({.size = run % 2 == 0 ? ReplayOptions::WIDE : ReplayOptions::NARROW,
                         .seed = seed,
                         .level = run % (LEVEL_COUNT + 1)});
    while (player.frame() < FRAMES_A_RUN && !HasFailure()) {
      player.doSomething();
      if (player.screen() == "LevelState") expectTeleportsInPlace(player.level());
    }
    EXPECT_TRUE(player.reachesTheMenu()) << "stuck on " << player.screen() << ' ' << player.panel();
  }
}

}  // namespace
}  // namespace vormelind
