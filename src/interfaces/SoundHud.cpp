#include "interfaces/SoundHud.h"

#include "services/Utils.h"

namespace vormelind {

SoundHud::SoundHud(const bool& levelIsFrozen)
    : levelIsFrozen_(levelIsFrozen),
      pauseButton_(addButton("pauseButton", 1, Utils.PauseOn)),
      helpButton_(addButton("helpButton", 2, Utils.HelpOn)) {
  Utils.PauseOn = Utils.HelpOn = false;
  hudPanel_.setScale(Utils.GFX_SCALE);
  Utils.rootMovie->addChild(hudPanel_);
}

void SoundHud::disablePause() { canPause_ = pauseButton_.touchable = helpButton_.touchable = false; }

HudButton& SoundHud::addButton(std::string_view art, int placeFromRight, bool& request) {
  auto& button = hudPanel_.add<HudButton>(art, art);
  button.x = Utils.LogicalWidth() - placeFromRight * button.width();
  button.visible = false;
  // A panel shields the bar from new touches, but not from a finger that was already down when it opened.
  button.onTriggered = [this, &request] {
    if (canPause_ && !levelIsFrozen_) request = true;
  };
  return button;
}

}  // namespace vormelind
