// The main menu: the player swipes or steps through the chapter cards, and taps the one to play.
#pragma once

#include <functional>

#include "display/Tween.h"
#include "interfaces/ChapterStrip.h"
#include "interfaces/MenuHud.h"
#include "states/BackdropScreen.h"
#include "states/MenuClients.h"
#include "utils/StateMachine.h"

namespace vormelind {

class MenuState : public BackdropScreen {
 public:
  enum Choice { CHAPTER = 1, TITLE, OPTIONS };

  MenuState();

  std::string_view name() const override { return "MenuState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;

 private:
  void initStateMachine();
  void onPress(Button& button, std::function<void()> action);

  void onClick(const Touch& touch);
  void onTap();
  void gotoNext(int side);
  void select();
  bool isLeaving() const { return selectionMade_ || choice != NO_CHOICE; }

  void snappingAnimation();
  void snapTweenComplete();

  void updateCarousel();
  void followFinger();
  void updateUnlocking();

  ChapterStrip& strip_;
  MenuHud& hud_;
  MenuClients clients_;
  StateMachine stateMachine_;
  Tween papercraftsTween_;
  Subscription touches_;

  int chapterIndex_;  // The card on which the strip rests, or to which it snaps.
  double xPos_;       // Of the strip, before rounding.
  double xVel_ = 0;

  // The finger, in stage pixels.
  double originalTouchXPos_ = 0;
  double oldTouchXPos_ = 0;  // At the last frame of the drag.
  double newTouchXPos_ = 0;
  bool hasMoved_ = false;
  int tappedSide_ = 0;  // The edge that was tapped last: -1 left, 1 right.
  bool forceSnapNext_ = false;

  bool selectionMade_ = false;
  int selectionCounter_ = 0;
  int idleCounter_ = 0;
  int unlockCounter_ = 0;
};

}  // namespace vormelind
