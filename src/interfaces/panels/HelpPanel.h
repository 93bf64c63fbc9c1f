// The page that explains a tutorial level, in words on the left and in a picture on the right.
#pragma once

#include "interfaces/panels/LevelPanel.h"

namespace vormelind {

class HelpPanel : public LevelPanel {
 public:
  // For the current level. It stays empty on a level that has no help.
  HelpPanel();

  // Uses up Utils.QuickHelp, with which it is there at once.
  void popUp() override;
};

}  // namespace vormelind
