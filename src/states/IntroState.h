// The comic that opens a chapter.
#pragma once

#include "states/Game.h"

namespace vormelind {

class IntroState : public Screen {
 public:
  std::string_view name() const override { return "IntroState"; }
  void enterState(Game& game) override { game.enterIntroState(); }
  void updateState(Game& game) override { game.updateIntroState(); }
};

}  // namespace vormelind
