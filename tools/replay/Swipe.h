// The way of a finger that slides a line by a whole number of cells, at a person's pace.
#pragma once

#include <optional>
#include <string_view>

#include "levels/Axis.h"
#include "levels/ScreenCamera.h"
#include "utils/SourceText.h"

namespace vormelind {

// The word for a direction in a script.
constexpr std::string_view nameOf(Direction direction) {
  constexpr std::string_view NAMES[] = {"down", "left", "up", "right"};
  return NAMES[direction - DOWN];
}

// The direction that a word of a script stands for, or a failure of its line.
inline Direction readDirection(const SourceLine& line, const std::string& word) {
  for (const Direction direction : {DOWN, LEFT, UP, RIGHT}) {
    if (nameOf(direction) == word) return direction;
  }
  line.fail("'" + word + "' is not left, right, up or down");
}

// The finger goes down before frame 0 and moves before each of the others. After the last it stops, with a move to
// where it already is, and lifts; so the line goes to the nearest cell, without the push of a flick.
struct Swipe {
  Point start;  // In logical pixels of the screen.
  Direction direction;
  int cells;

  // The swipe that begins in the middle of the cell, if that is on screen.
  static std::optional<Swipe> from(Cell cell, Direction direction, int cells, const ScreenCamera& camera) {
    const Point start = cornerOf(cell) + HALF_TILE - camera.position();
    if (!Rect{0, 0, camera.WIDTH, camera.HEIGHT}.contains(start)) return std::nullopt;
    return Swipe{start, direction, cells};
  }

  static constexpr int framesFor(int cellCount) { return 2 + FRAMES_PER_CELL * cellCount; }

  // Calls `touch(phase, point)` for what the finger does, and `step()` for each frame that passes.
  void perform(auto touch, auto step) const {
    const int frames = framesFor(cells);
    for (int frame = 0; frame < frames; ++frame) {
      touch(frame == 0 ? TouchPhase::Began : TouchPhase::Moved, fingerAt(frame));
      step();
    }
    touch(TouchPhase::Moved, fingerAt(frames - 1));
    touch(TouchPhase::Ended, fingerAt(frames - 1));
  }

 private:
  static constexpr int FRAMES_PER_CELL = 4;
  static constexpr double FIRST_STEP = 8;  // Enough to be taken for a swipe.

  Point fingerAt(int frame) const {
    // Once it is under way, a line moves twice as far as the finger.
    const double step = axisOf(direction).cellLength / 2 / FRAMES_PER_CELL;
    const double travel = frame == 0 ? 0 : FIRST_STEP + (frame - 1) * step;
    return start + Point{stepX(direction) * travel, stepY(direction) * travel};
  }
};

}  // namespace vormelind
