// What the title, the menus and the comics share: the drifting backdrop, and a layer of their own in front of it.
#pragma once

#include "services/Utils.h"
#include "states/IState.h"
#include "states/MenuBackground.h"

namespace vormelind {

class BackdropScreen : public Screen {
 protected:
  BackdropScreen() {
    container_.setScale(Utils.GFX_SCALE);
    Utils.rootMovie->addChild(container_);
  }

  MenuBackground menuBackground_;
  Container container_;  // In logical pixels.
};

}  // namespace vormelind
