// The options screen.
#pragma once

#include "states/Game.h"

namespace vormelind {

class OptionsState : public Screen {
 public:
  std::string_view name() const override { return "OptionsState"; }
  void enterState(Game& game) override { game.enterOptionsState(); }
  void updateState(Game& game) override { game.updateOptionsState(); }
};

}  // namespace vormelind
