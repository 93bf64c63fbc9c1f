// Asks the player to rate the game, and pays popsicles for a yes.
#pragma once

#include "interfaces/panels/LevelPanel.h"

namespace vormelind {

class RatePanel : public LevelPanel {
 public:
  RatePanel();

 private:
  void initButtons();
  void initMessage();
  void rate();
  void answer(int rateMe);
};

}  // namespace vormelind
