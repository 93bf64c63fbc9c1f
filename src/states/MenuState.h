// The main menu.
#pragma once

#include "states/Game.h"

namespace vormelind {

class MenuState : public Screen {
 public:
  enum Choice { CHAPTER = 1, TITLE, OPTIONS };

  std::string_view name() const override { return "MenuState"; }
  void enterState(Game& game) override { game.enterMenuState(); }
  void updateState(Game& game) override { game.updateMenuState(); }
};

}  // namespace vormelind
