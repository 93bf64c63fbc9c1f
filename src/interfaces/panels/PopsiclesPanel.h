// The popsicles that the player has to spend: an icon and a number, which can blink.
#pragma once

#include "display/Container.h"
#include "display/TextField.h"

namespace vormelind {

class PopsiclesPanel : public Container {
 public:
  PopsiclesPanel();

  // Reads the balance again.
  void updateAmount();

  // Starts the blink, or starts it anew.
  void blink();
  // One frame of the blink, if it runs.
  void update();
  bool isBlinkAnimDone() const { return !isBlinking_; }

 private:
  TextField popsiclesAmountText_;
  bool isBlinking_ = false;
  int blinkCounter_ = 0;
};

}  // namespace vormelind
