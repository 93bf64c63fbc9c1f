/*
 * Drives the whole game from code: it starts a level if asked, sends touches and steps frames.
 * Every gesture ends in touch(), which remembers where the finger is, and time passes only through
 * wait().
 */
#include "replay/Replay.h"

#include "platform/Screenshot.h"
#include "replay/Swipe.h"
#include "services/Utils.h"
#include "states/LevelState.h"

namespace vormelind {

Replay::Replay(const ReplayOptions& options)
    : main({options.size, options.language, options.seed, speaker, Storage(options.data),
            [this](const std::string& address) { openedAddresses.push_back(address); }}),
      screenSize_(options.size),
      layout_(options.layout) {
  // The game gets a pointer into this object, so the Replay must stay in place and outlive its
  // use. It is set before the change of state, so that it is there when the level begins.
  if (layout_) main.game.trialLayout = &*layout_;
  if (options.level == 0) return;
  Utils.CurrentLevel = options.level;
  Utils.CurrentChapter = chapterOf(options.level);
  Utils.UnlockCurrentLevelTutorial();
  main.game.playMenuMusicFlag = true;
  main.game.changeState<LevelState>();
}

std::string_view Replay::panel() const {
  const LevelState* const screen = main.game.levelState();
  if (!screen || !screen->panel()) return {};
  return screen->panel()->name;
}

Level& Replay::level() const {
  const LevelState* const screen = main.game.levelState();
  if (!screen) throw std::runtime_error("no level is being played");
  return *screen->level;
}

void Replay::wait(int frames) {
  // Stops early once the game is no longer active, so frame_ counts only the steps really taken.
  for (int count = 0; count < frames && main.isActive(); ++count, ++frame_) main.step();
}

void Replay::down(Point point) { touch(TouchPhase::Began, point); }

void Replay::move(Point point) { touch(TouchPhase::Moved, point); }

void Replay::up() { touch(TouchPhase::Ended, finger_); }

// No frame passes between the two touches.
void Replay::tap(Point point) {
  down(point);
  up();
}

void Replay::slide(Cell cell, Direction direction, int cells) {
  const std::optional<Swipe> swipe = Swipe::from(cell, direction, cells, level().camera);
  if (!swipe) throw std::runtime_error("that cell is off screen");
  swipe->perform([this](TouchPhase phase, Point point) { touch(phase, point); }, [this] { wait(1); });
}

Bitmap Replay::shot() const { return takeScreenshot(main.stage, main.viewport.logical, screenSize_); }

void Replay::touch(TouchPhase phase, Point point) {
  // Kept unscaled, because up() sends it through here again. At a scale of 2, the point (10, 20)
  // goes out as (20, 40) both times.
  finger_ = point;
  main.touch({phase, point * Utils.GFX_SCALE});
}

}  // namespace vormelind
