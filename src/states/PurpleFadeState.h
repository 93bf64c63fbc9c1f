// The flat colour that hides a change of screen. It takes every touch while it is there.
#pragma once

#include "display/Image.h"
#include "states/IState.h"

namespace vormelind {

// Entered twice: to cover the old screen, and then to uncover the new one.
class PurpleFadeState : public IState {
 public:
  PurpleFadeState();

  void enterState(Game& game) override;
  void updateState(Game& game) override;
  void exitState(Game& game) override;

 private:
  Quad cover_;
  int delayCounter_ = 0;
  int alphaCounter_ = 0;
};

}  // namespace vormelind
