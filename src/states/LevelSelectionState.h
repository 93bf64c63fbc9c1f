// The levels of a chapter, to choose from.
#pragma once

#include "states/Game.h"

namespace vormelind {

class LevelSelectionState : public Screen {
 public:
  enum Choice { LEVEL = 1, MENU };

  std::string_view name() const override { return "LevelSelectionState"; }
  void enterState(Game& game) override { game.enterLevelSelectionState(); }
  void updateState(Game& game) override { game.updateLevelSelectionState(); }
};

}  // namespace vormelind
