// What a frame costs, in the busiest level and in the menu.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "display/Scheduler.h"
#include "levels/Level.h"
#include "platform/sdl/Presenter.h"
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

// Plays the first frames of a level, or of the menu if the replay began at none.
void begin(Replay& replay) {
  if (replay.main.game.currentState().name() != "LevelState") replay.main.game.changeState<MenuState>();
  replay.speaker.effects.reserve(FRAMES_A_RUN);
  replay.wait(Level::INTRO_FRAMES);
}

void measureFrames(benchmark::State& state, int level, bool isDrawn) {
  std::size_t allocated = 0;
  std::size_t mostInAFrame = 0;
  DrawList quads;
  while (state.KeepRunningBatch(FRAMES_A_RUN)) {
    state.PauseTiming();
    {
      Replay replay({.level = level});
      begin(replay);
      replay.main.stage.render(quads);
      const std::size_t before = allocations;
      state.ResumeTiming();
      for (int frame = 0; frame < FRAMES_A_RUN; ++frame) {
        const std::size_t frameBefore = allocations;
        replay.wait(1);
        if (isDrawn) replay.main.stage.render(quads);
        mostInAFrame = std::max(mostInAFrame, allocations - frameBefore);
      }
      state.PauseTiming();
      allocated += allocations - before;
    }
    state.ResumeTiming();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocations"] = static_cast<double>(allocated) / frames;
  state.counters["most allocations"] = static_cast<double>(mostInAFrame);
  state.counters["quads"] = static_cast<double>(quads.size());
  state.counters["seconds of play"] = {frames / FRAMES_PER_SECOND, benchmark::Counter::kIsRate};
}

// The window's renderer, run in software on a picture of the wide screen: how many calls each frame makes, and what it
// allocates once its first two frames, the one before and the one being laid, have grown its buffers.
void measureDrawing(benchmark::State& state, int level) {
  const Canvas screen(ReplayOptions::WIDE);
  TargetPresenter presenter(*screen.renderer);
  int mostCalls = 0;
  std::size_t painted = 0;
  std::size_t mostAllocations = 0;
  while (state.KeepRunningBatch(FRAMES_A_RUN)) {
    state.PauseTiming();
    {
      Replay replay({.level = level});
      begin(replay);
      Renderer renderer(replay.main.viewport.logical);
      state.ResumeTiming();
      for (int frame = 0; frame < FRAMES_A_RUN; ++frame) {
        replay.wait(1);
        const std::size_t before = allocations;
        if (renderer.capture(replay.main.stage, replay.main.viewport.scale)) {
          renderer.paint();
          presenter.present(renderer, replay.main.viewport, false);
          SDL_RenderFlush(screen.renderer.get());
          mostCalls = std::max(mostCalls, renderer.drawCalls() + presenter.drawCalls());
          ++painted;
        }
        if (frame > 1) mostAllocations = std::max(mostAllocations, allocations - before);
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["most draw calls"] = mostCalls;
  state.counters["most allocations"] = static_cast<double>(mostAllocations);
  state.counters["painted"] = {static_cast<double>(painted) / static_cast<double>(state.iterations())};
}

void levelUpdate(benchmark::State& state) { measureFrames(state, busiestLevel(), false); }
void levelUpdateAndQuads(benchmark::State& state) { measureFrames(state, busiestLevel(), true); }
void menuUpdate(benchmark::State& state) { measureFrames(state, 0, false); }
void menuUpdateAndQuads(benchmark::State& state) { measureFrames(state, 0, true); }
void levelDrawing(benchmark::State& state) { measureDrawing(state, busiestLevel()); }
void menuDrawing(benchmark::State& state) { measureDrawing(state, 0); }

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
BENCHMARK(levelDrawing)->MinTime(0.02);
BENCHMARK(menuDrawing)->MinTime(0.02);

}  // namespace
}  // namespace vormelind
