/*
 * Drives the game from the title on by touches and counted frames, so that tests can tell on which
 * frame a screen changes. Waiting for the next screen stops on the frame in which it is entered,
 * still under the fade; arriving plays on until the fade is gone, and leaving by a button or
 * opening the menu ends that way. Sounds collect in the speaker until they are taken, and the
 * constructor and openMenu throw away their own.
 */
#include "states/Visit.h"

#include <stdexcept>
#include <utility>

#include "support/Shown.h"

namespace vormelind {
namespace {

constexpr int PATIENCE = 1000;

ReplayOptions keptIn(const std::filesystem::path& folder, ReplayOptions options) {
  options.data = folder;
  options.layout = parseLayout("room", WINNING_ROOM);
  return options;
}

}  // namespace

// SaveFolder has to be the first base, since its path must exist before Replay is given it.
Visit::Visit(const SaveData& save, ReplayOptions options) : SaveFolder(save), Replay(keptIn(path, std::move(options))) {
  waitForNextScreen();
  takeSounds();
}

int Visit::waitForNextScreen() {
  const std::string_view old = screen();
  for (int frames = 1; frames <= PATIENCE; ++frames) {
    wait(1);
    if (screen() != old) return frames;
  }
  throw std::runtime_error(std::string("never left ").append(old));
}

void Visit::arrive() {
  waitForNextScreen();
  while (main.game.isFading()) wait(1);
}

void Visit::leaveBy(std::string_view button) {
  press(*this, button);
  arrive();
}

void Visit::openMenu() {
  // On frame 9 the title would still ignore a tap. The first tap here ends the logo's drop, the
  // second leaves.
  wait(10);
  tapMiddle();
  tapMiddle();
  arrive();
  takeSounds();
}

void Visit::tapAt(double share) { tap({share * Utils.LogicalWidth(), 80}); }

void Visit::dragStrip(double speed, int frames) {
  Point finger{Utils.LogicalWidth() / 2.0, 80};
  down(finger);
  finger.x += std::copysign(17, speed) * Utils.GFX_INV_SCALE;  // Just enough to begin a drag.
  move(finger);
  for (int count = 0; count < frames; ++count) {
    finger.x += speed * Utils.GFX_INV_SCALE;
    move(finger);
    wait(1);
  }
}

std::vector<std::string_view> Visit::takeSounds() { return std::exchange(speaker.effects, {}); }

}  // namespace vormelind
