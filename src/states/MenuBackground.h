// The tiled backdrop that drifts down and to the left behind every screen between the maker's logo and a level.
#pragma once

#include "display/Container.h"

namespace vormelind {

class MenuBackground {
 public:
  // Goes on top of the root layer, so it must be built before what is to lie in front of it.
  MenuBackground();

  // Covers the screen, and so hears every touch that nothing else takes.
  Container backgroundContainer;

  // One frame of the drift.
  void update();

 private:
  Container tiles_;
  int driftCounter_ = 0;
};

}  // namespace vormelind
