// The whole game as a new player meets it: from no save file, the logo to the last level, by touches alone, with the
// program closed and started again in each chapter.
#include <gmock/gmock.h>

#include <bit>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>

#include "levels/Level.h"
#include "services/LocalGameServices.h"
#include "services/SaveManager.h"
#include "support/Shown.h"
#include "support/Solutions.h"
#include "support/TemporaryFolder.h"

namespace vormelind {
namespace {

using testing::Each;
using testing::ElementsAreArray;

constexpr int PATIENCE = 3000;  // Frames, far more than any screen or panel takes by itself.
constexpr int TAP_PAUSE = 20;   // Between the taps of a player who wants to get on.
constexpr int PANEL_ENTRANCE_FRAMES = 8;

// The program is closed once in each chapter: on the panel of a win, or halfway through a level.
struct Restart {
  int level;
  bool isWon;
};
constexpr Restart RESTARTS[] = {{7, true}, {34, false}, {45, true}};

class Player {
 public:
  // Starts the program, as after a restart of the device: all that it knows is in the save folder.
  void start() {
    game_.reset();
    game_.emplace(ReplayOptions{.seed = ++starts_, .data = folder_.path});
    expectScreen("LogoState");
    waitForScreen("SplashState");
    tapThrough("SplashState");
    expectScreen("MenuState");
  }

  // From the menu, with the card of the level's chapter in the middle.
  void chooseLevel(int level) {
    tapThrough("MenuState");
    if (level == firstLevelOf(chapterOf(level))) {
      expectScreen("IntroState");
      tapThrough("IntroState", /*waitsOutFade=*/false);
    } else {
      expectScreen("LevelSelectionState");
      enterLevelBy(std::to_string((level - 1) % LEVELS_PER_CHAPTER));
    }
  }

  // Plays the level by its recorded solution, as far as `share` of its swipes go.
  void play(int level, double share = 1) {
    expectScreen("LevelState");
    if (Utils.CurrentLevel != level) fail("level " + std::to_string(Utils.CurrentLevel) + " was entered");
    const Solution solution = solutionOf(level);
    levelFrames_ = framesInLevel_ = 0;
    const auto swipes = static_cast<std::size_t>(share * static_cast<double>(solution.moves.size()));
    for (const Move& move : std::span(solution.moves).first(swipes)) {
      while (levelFrames_ < move.frame) step();
      game_->slide(move.cell, move.direction, move.cells);
      levelFrames_ += Swipe::framesFor(move.cells);
      if (!game_->panel().empty()) fail(std::string(game_->panel()).append(" opened during a swipe"));
    }
    if (swipes < solution.moves.size()) return;
    while (game_->panel() != "LevelCompletePanel") {
      if (levelFrames_ > solution.endFrame) fail("Brumo did not reach the exit");
      step();
    }
    stepsOfChapter_[chapterOf(level) - 1] += Utils.PlayerSteps;
    waitForPanel();
  }

  // On the panel of a win.
  void goOn() {
    press(*game_, "nextLevelButton");
    for (int frames = 0; !game_->panel().empty(); ++frames) {
      if (frames == PATIENCE) fail("the level complete panel stays");
      game_->wait(1);
    }
  }

  const std::filesystem::path& folder() const { return folder_.path; }
  void close() { game_.reset(); }
  std::string_view screen() const { return game_->screen(); }
  const std::array<int, CHAPTER_COUNT>& stepsOfChapters() const { return stepsOfChapter_; }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(what + ", on " + std::string(game_->screen()) + " in frame " +
                             std::to_string(game_->frame()));
  }

  void expectScreen(std::string_view screen) const {
    if (game_->screen() != screen) fail("expected " + std::string(screen));
  }

  void waitForScreen(std::string_view screen) {
    for (int frames = 0; game_->screen() != screen; ++frames) {
      if (frames == PATIENCE) fail("never reached " + std::string(screen));
      game_->wait(1);
    }
  }

  void waitOutFade() {
    for (int frames = 0; game_->main.game.isFading(); ++frames) {
      if (frames == PATIENCE) fail("the fade never ends");
      game_->wait(1);
    }
  }

  // Taps the middle of the screen now and then, until the next screen has been entered, and has shown itself.
  void tapThrough(std::string_view screen, bool waitsOutFade = true) {
    waitOutFade();
    for (int frames = 0; game_->screen() == screen; ++frames) {
      if (frames == PATIENCE) fail("taps never leave");
      if (frames % TAP_PAUSE == 0 && !game_->main.game.isFading()) game_->tap({Utils.LogicalWidth() / 2.0, 80});
      game_->wait(1);
    }
    if (waitsOutFade) waitOutFade();
  }

  void enterLevelBy(std::string_view button) {
    press(*game_, button);
    waitForScreen("LevelState");
  }

  // Until the panel takes presses.
  void waitForPanel() {
    game_->wait(PANEL_ENTRANCE_FRAMES);
    waitOutFade();
  }

  // One frame, in which the level runs unless a panel holds it. The panels that open by themselves at a level's start
  // are answered at once.
  void step() {
    const bool runs = game_->panel().empty() && !Utils.PauseOn && !Utils.HelpOn;
    game_->wait(1);
    if (runs) ++levelFrames_;
    if (++framesInLevel_ > PATIENCE * 10) fail("the level never ends");
    for (const auto& [panel, button] : {std::pair{"HelpPanel", "continueButton"}, {"RatePanel", "laterButton"}}) {
      if (game_->panel() != panel || !runs) continue;
      waitForPanel();
      press(*game_, button);
    }
  }

  TemporaryFolder folder_;
  std::optional<Replay> game_;
  std::uint64_t starts_ = 0;
  int levelFrames_ = 0;    // Those in which the level ran, as a solution counts them.
  int framesInLevel_ = 0;  // And those in which a panel held it.
  std::array<int, CHAPTER_COUNT> stepsOfChapter_{};
};

SaveData saveIn(const std::filesystem::path& folder) {
  SaveStore store;
  store.Init(Storage(folder));
  return store.LocalData;
}

TEST(WholeGame, IsPlayedFromTheLogoToTheLastLevelByTouchesAlone) {
  Player player;
  player.start();
  player.chooseLevel(1);
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    SCOPED_TRACE(level);
    const Restart* const restart = std::ranges::find(RESTARTS, level, &Restart::level);
    if (restart != std::end(RESTARTS) && !restart->isWon) {
      player.play(level, 0.5);
      player.start();
      player.chooseLevel(level);
    }
    player.play(level);
    if (restart != std::end(RESTARTS) && restart->isWon) {
      player.start();
      player.chooseLevel(level + 1);
      continue;
    }
    player.goOn();
    if (level % LEVELS_PER_CHAPTER == 0) {
      ASSERT_EQ(player.screen(), "MenuState");
      if (level < LEVEL_COUNT) player.chooseLevel(level + 1);
    }
  }
  player.close();

  const SaveData save = saveIn(player.folder());
  const int popsicles = std::accumulate(Utils.levelPopsicles.begin(), Utils.levelPopsicles.end(), 0);
  EXPECT_EQ(popsicles, 112);
  EXPECT_EQ(save.popsiclesCollected, popsicles);
  EXPECT_EQ(save.totalPopsicles, popsicles);
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    EXPECT_EQ(std::popcount(static_cast<unsigned>(save.levelPopsicles[level - 1])), Utils.levelPopsicles[level - 1])
        << level;
  }
  EXPECT_TRUE(std::all_of(save.levelUnlocked.begin(), save.levelUnlocked.begin() + LEVEL_COUNT + 1, std::identity()));

  const LocalGameServices services{Storage(player.folder())};
  EXPECT_THAT(services.records().achievements, Each(true));
  EXPECT_THAT(services.records().scores, ElementsAreArray(player.stepsOfChapters()));
}

}  // namespace
}  // namespace vormelind
