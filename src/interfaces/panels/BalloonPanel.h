// Brumo's thought after a game over: a bobbing balloon that sells a skip of the level.
#pragma once

#include <vector>

#include "display/Button.h"
#include "display/Container.h"
#include "display/TextField.h"

namespace vormelind {

// Its origin is the middle of the balloon.
class BalloonPanel : public Container {
 public:
  // With `freeSkip` it shows no price, and takes a stored free skip in place of popsicles.
  explicit BalloonPanel(bool freeSkip);

  // For the owner to read and clear.
  bool SKIP_LEVEL_FLAG = false;        // A skip has been granted. Its price is not saved until the skip itself is.
  bool UPDATE_POPSICLES_FLAG = false;  // The balance has changed.
  bool POPSICLE_BLINK_FLAG = false;    // The balance is too low. Until this is cleared, presses are not refused again.

  // One frame of the bobbing, and of the blink that follows a skip.
  void update();
  // From now on it takes no press.
  void disableButtons() { balloonButton_.touchable = false; }

 private:
  enum class Wave { Sine, Cosine };

  struct BobbingPart {
    DisplayObject* object;
    double restY;
    double swing;
    Wave wave;
  };

  void addTail();
  void addPart(DisplayObject& object, Point centre, double swing, Wave wave);
  void clickHandler();
  void grantSkip();

  const bool isFree_;
  Button balloonButton_;
  TextField skipText_;
  Image popsicleImage_;
  std::vector<BobbingPart> parts_;
  double bobPhase_ = 0;
  bool isBlinking_ = false;
  int blinkCounter_ = 0;
};

}  // namespace vormelind
