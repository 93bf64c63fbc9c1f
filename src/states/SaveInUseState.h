// Shown in place of the game when another copy of it holds the player's save: one line, and then the game closes.
#pragma once

#include "display/Container.h"
#include "states/IState.h"
#include "utils/Signal.h"

namespace vormelind {

class SaveInUseState : public Screen {
 public:
  static constexpr int SHOWN_FRAMES = 150;

  std::string_view name() const override { return "SaveInUseState"; }
  void enterState(Game& game) override;
  // Closes the game once the line has been up for a while, or at a tap.
  void updateState(Game& game) override;

 private:
  Container container_;
  Subscription touches_;
  int frames_ = 0;
  bool tapped_ = false;
};

}  // namespace vormelind
