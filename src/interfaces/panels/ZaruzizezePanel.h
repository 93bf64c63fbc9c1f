// The bestiary: Brumo and every creature that the player has met, and the shadows of those still to come.
#pragma once

#include "display/Container.h"

namespace vormelind {

class ZaruzizezePanel : public Container {
 public:
  // As high as the screen. It shows the progress as it is now.
  explicit ZaruzizezePanel(int pageWidth);
};

}  // namespace vormelind
