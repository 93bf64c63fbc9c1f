// The pause: how the attempt stands, and buttons to go on, to leave, to start again and to switch the sound.
#pragma once

#include <vector>

#include "interfaces/panels/LevelPanel.h"
#include "interfaces/panels/PopsiclePictures.h"
#include "interfaces/panels/StepsBoard.h"

namespace vormelind {

class PausePanel : public LevelPanel {
 public:
  // Reads which popsicles the level holds, so it is to be built after the level.
  PausePanel();

  // With GET_OUT_FLAG: back to the menu, or the same level again.
  bool QUIT_FLAG = false;
  bool REPEAT_FLAG = false;

  void popUp() override;

 private:
  struct Popsicle {
    PopsiclePicture picture;
    Image* image;
  };

  void initButtons();
  void initPopsicles();

  StepsBoard textContainer_;
  std::vector<Popsicle> popsicles_;
};

}  // namespace vormelind
