// The whole game on a given device. The window and the replay tool both drive it through this.
#pragma once

#include "display/Stage.h"
#include "platform/Device.h"
#include "platform/Viewport.h"
#include "states/Game.h"

namespace vormelind {

// Making one starts every service afresh, so only one may live at a time.
class Main {
 public:
  explicit Main(const Device& device);

  const Viewport viewport;
  Stage stage;
  Game game;

  // One frame: clips and tweens, then the game. Nothing happens in the background.
  void step();
  // Passes on a touch, given in stage pixels, unless the game is in the background.
  void touch(const Touch& touch);

  bool isActive() const { return isActive_; }
  // To the foreground and to the background. Each does nothing if the game is there already.
  void activate();
  void deactivate();

 private:
  bool isActive_ = true;
};

}  // namespace vormelind
