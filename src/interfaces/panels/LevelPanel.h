// What the five panels over a level share: a white wash, a frame, a title and buttons, and how they come and go.
// A panel raises no events. It sets flags, which the level screen reads once a frame.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "display/Button.h"
#include "display/TextField.h"
#include "display/Tween.h"
#include "interfaces/panels/BluePanel.h"

namespace vormelind {

class LevelPanel : public Container {
 public:
  // Where the player wants to go from the level.
  enum Choice { MENU = 1, REPEAT = 2, NEXT = 4 };
  static constexpr int UNDECIDED = -1;

  bool GET_OUT_FLAG = false;   // The panel has done its work.
  bool CONTINUE_FLAG = false;  // With it: play goes on.
  int choice = UNDECIDED;      // With it, after a win or a loss: where to.

  // Goes on top of the root layer and slides in. Its buttons act once it has arrived.
  virtual void popUp();
  // Once a frame while it is up.
  virtual void update() {}
  // Leaves the root layer.
  void hide() { removeFromParent(); }

 protected:
  static constexpr double MARGIN = 5;   // Between the edge of the screen and what the panel shows.
  static constexpr double PADDING = 6;  // Between the edge of the frame and what is in it.
  static constexpr double LINE_THICKNESS = 2;

  struct Layout {
    Size frame;
    Rect title;  // At rest.
    Point buttonsAway;
    Point buttonsAtRest;

    // A frame across the screen, over a row of buttons that comes up from below.
    static Layout withRow();
    // A tall frame, beside a column of buttons that comes in from the right.
    static Layout withColumn();
  };

  // Whether a button shows its pressed look while the panel slides in. It does not act in either case.
  enum class WhileEntering { Untouchable, Touchable };

  // Off the display until popUp. `className` becomes its display name.
  LevelPanel(std::string_view className, std::string_view titleKey, const Layout& layout);

  // Has a press of `button` play `sound` and then do `action`, while the panel takes presses.
  void onPress(Button& button, std::string_view sound, std::function<void()> action,
               WhileEntering whileEntering = WhileEntering::Untouchable);
  // Adds the button at the right end of the row: `wideArt` where the screen has room for it, else `narrowArt`.
  Button& addMainButton(std::string_view displayName, std::string_view wideArt, std::string_view narrowArt);
  // Draws an upright line through the frame, at `share` of its width.
  void divideFrame(double share);

  virtual bool takesPresses() const { return phase_ == Phase::Staying && !isLocked_; }
  // From now on no button takes a press.
  void lockButtons();

  // As popUp, but all there at once.
  void popUpAtOnce();
  // The end of the entrance.
  virtual void popUpComplete();
  // Slides out, and then has the level go on.
  void popOut();
  // Has the level left at once. The panel stays up, behind the fade.
  void getOut();
  // The same, for a panel that says where to.
  void decide(Choice where);

  Container buttonsContainer_;
  BluePanel bluePanel_;

 private:
  enum class Phase { Away, Entering, Staying, Exiting };

  void comeToFront();
  void setButtonsTouchable(bool value);

  Layout layout_;
  Quad backgroundQuad_;  // Shields what lies below from touches, even while it is transparent.
  TextField title_;
  std::vector<Button*> guardedButtons_;  // Those that are untouchable during the entrance.
  Phase phase_ = Phase::Away;
  bool isLocked_ = false;
  Tween washTween_;
  Tween frameTween_;
  Tween titleTween_;
  Tween buttonsTween_;
};

}  // namespace vormelind
