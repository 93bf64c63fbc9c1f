// The pause and help buttons in the corner of a level. They only raise requests, which the level screen serves.
#pragma once

#include "display/Container.h"
#include "interfaces/Buttons.h"

namespace vormelind {

class SoundHud {
 public:
  // Goes on top of the root layer with both buttons hidden, and drops the requests of an earlier level.
  // `levelIsFrozen` is the level's own flag, which must outlive the bar: while it is set, presses are ignored.
  explicit SoundHud(const bool& levelIsFrozen);

  void showPause() { pauseButton_.visible = true; }
  void showHelp() { helpButton_.visible = true; }
  // Lets presses raise their requests.
  void enablePause() { canPause_ = true; }
  // Leaves the buttons on show, but dead for good.
  void disablePause();

 private:
  HudButton& addButton(std::string_view art, int placeFromRight, bool& request);

  const bool& levelIsFrozen_;
  bool canPause_ = false;
  Container hudPanel_;
  HudButton& pauseButton_;
  HudButton& helpButton_;
};

}  // namespace vormelind
