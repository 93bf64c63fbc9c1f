// The title screen.
#pragma once

#include "states/Game.h"

namespace vormelind {

class SplashState : public Screen {
 public:
  std::string_view name() const override { return "SplashState"; }
  void enterState(Game& game) override { game.enterSplashState(); }
  void updateState(Game& game) override { game.updateSplashState(); }
};

}  // namespace vormelind
