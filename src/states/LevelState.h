// One attempt at one level.
#pragma once

#include "states/Game.h"

namespace vormelind {

class LevelState : public Screen {
 public:
  enum Choice { MENU = 1, REPEAT = 2, NEXT = 4 };

  bool levelEnd = false;  // This screen's way of asking to leave. It is never cleared.

  bool isGameOver() const { return false; }
  std::string_view name() const override { return "LevelState"; }
  void enterState(Game& game) override { game.enterLevelState(); }
  void updateState(Game& game) override { game.updateLevelState(); }
};

}  // namespace vormelind
