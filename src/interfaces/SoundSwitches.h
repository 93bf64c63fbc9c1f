// The music switch and the sound switch, side by side, as the pause panel and the options screen show them.
#pragma once

#include <functional>
#include <string>

#include "display/Container.h"
#include "interfaces/Buttons.h"

namespace vormelind {

class SoundSwitches : public Container {
 public:
  // `track` is the music that starts when the music is switched on. Every press is saved at once.
  explicit SoundSwitches(std::string track);

  // Asked at each press, which is dropped if the answer is no.
  std::function<bool()> takesPresses = [] { return true; };

 private:
  void soundHandler(bool& setting);
  void showSettings();

  std::string track_;
  HudButton& musicButton_;
  HudButton& soundButton_;
};

}  // namespace vormelind
