// What a frame costs, in the busiest level and in the menu.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "display/Scheduler.h"
#include "levels/Level.h"
#include "replay/Replay.h"
#include "states/MenuState.h"

namespace {

std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  void* const memory = std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace vormelind {
namespace {

constexpr int FRAMES_A_RUN = 150;  // Brumo is safe for that long in every level, and the menu is not idle yet.

// The level that holds the most things.
int busiestLevel() {
  int busiest = 1;
  for (int level = 2; level <= LEVEL_COUNT; ++level) {
    if (loadLayout(level).markers.size() > loadLayout(busiest).markers.size()) busiest = level;
  }
  return busiest;
}

void measureFrames(benchmark::State& state, int level, bool isDrawn) {
  std::size_t allocated = 0;
  DrawList quads;
  while (state.KeepRunningBatch(FRAMES_A_RUN)) {
    state.PauseTiming();
    {
      Replay replay({.level = level});
      if (level == 0) replay.main.game.changeState<MenuState>();
      replay.speaker.effects.reserve(FRAMES_A_RUN);
      replay.wait(Level::INTRO_FRAMES);
      replay.main.stage.render(quads);
      const std::size_t before = allocations;
      state.ResumeTiming();
      for (int frame = 0; frame < FRAMES_A_RUN; ++frame) {
        replay.wait(1);
        if (isDrawn) replay.main.stage.render(quads);
      }
      state.PauseTiming();
      allocated += allocations - before;
    }
    state.ResumeTiming();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocations"] = static_cast<double>(allocated) / frames;
  state.counters["quads"] = static_cast<double>(quads.size());
  state.counters["seconds of play"] = {frames / FRAMES_PER_SECOND, benchmark::Counter::kIsRate};
}

void levelUpdate(benchmark::State& state) { measureFrames(state, busiestLevel(), false); }
void levelUpdateAndQuads(benchmark::State& state) { measureFrames(state, busiestLevel(), true); }
void menuUpdate(benchmark::State& state) { measureFrames(state, 0, false); }
void menuUpdateAndQuads(benchmark::State& state) { measureFrames(state, 0, true); }

void levelBuilding(benchmark::State& state) {
  const Replay replay;
  Utils.CurrentLevel = busiestLevel();
  Utils.CurrentChapter = chapterOf(Utils.CurrentLevel);
  while (state.KeepRunning()) benchmark::DoNotOptimize(makeLevel(loadLayout(Utils.CurrentLevel)));
  state.SetLabel("level " + std::to_string(Utils.CurrentLevel));
}

BENCHMARK(levelUpdate)->MinTime(0.1);
BENCHMARK(levelUpdateAndQuads)->MinTime(0.1);
BENCHMARK(levelBuilding);
BENCHMARK(menuUpdate)->MinTime(0.02);
BENCHMARK(menuUpdateAndQuads)->MinTime(0.02);

}  // namespace
}  // namespace vormelind
