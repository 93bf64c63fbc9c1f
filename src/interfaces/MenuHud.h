// What stands still on the main menu: three buttons at the top right, the popsicle counter and the social button.
#pragma once

#include "interfaces/Buttons.h"
#include "interfaces/panels/PopsiclesPanel.h"

namespace vormelind {

class MenuHud : public Container {
 public:
  MenuHud();

  HudButton& optionsButton;
  HudButton& scoresButton;  // The achievements.
  HudButton& googleButton;  // The leaderboards.
  PopsiclesPanel& popsiclesPanel;
  HudButton& facebookButton;  // The maker's social page.

  // Once a frame. What stands at the left edge fades away while the bestiary needs the room, and then returns.
  void update(bool showsBestiary);

 private:
  HudButton& addButton(std::string_view art) { return add<HudButton>(art, art); }

  int alphaCounter_ = 0;
};

}  // namespace vormelind
