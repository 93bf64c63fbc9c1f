// One attempt at one level.
#pragma once

#include "levels/Level.h"
#include "states/Game.h"

namespace vormelind {

class LevelState : public Screen {
 public:
  enum Choice { MENU = 1, REPEAT = 2, NEXT = 4 };

  std::unique_ptr<Level> level;
  bool levelEnd = false;  // This screen's way of asking to leave. It is never cleared.

  bool isGameOver() const { return level->GAME_OVER_FLAG; }
  std::string_view name() const override { return "LevelState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;
  void exitState(Game& game) override;
};

}  // namespace vormelind
