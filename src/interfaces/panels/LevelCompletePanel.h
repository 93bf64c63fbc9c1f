// The win: the popsicles that were taken are scratched free one after another, beside the steps and the record.
#pragma once

#include <vector>

#include "interfaces/panels/LevelPanel.h"
#include "interfaces/panels/PopsiclePictures.h"
#include "interfaces/panels/ScratchCard.h"
#include "interfaces/panels/StepsBoard.h"

namespace vormelind {

class LevelCompletePanel : public LevelPanel {
 public:
  // Reads which popsicles the level holds, so it is to be built after the level.
  LevelCompletePanel();

  // Makes room under the record for a line that blinks.
  void setNewRecord();
  // Takes away the menu and restart buttons.
  void offerOnlyNext() { levelSelectButton_->visible = repeatButton_->visible = false; }

  // Shows the saved record, so the win is to be recorded first.
  void popUp() override;
  void update() override;

 private:
  struct Popsicle {
    PopsiclePicture picture;
    ScratchCard* card;
  };

  void initButtons();
  void initPopsicles();
  void popUpComplete() override;
  void blinkNewRecord();

  Button* levelSelectButton_ = nullptr;
  Button* repeatButton_ = nullptr;
  StepsBoard textContainer_;
  TextField& newRecordText_;
  std::vector<Popsicle> popsicles_;
  bool isNewRecordFlag_ = false;
  int blinkCounter_ = 0;
};

}  // namespace vormelind
