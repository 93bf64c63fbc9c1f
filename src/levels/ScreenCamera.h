// Which part of the level is on screen: it rests on the level's middle or follows Brumo, and it can shake.
#pragma once

#include "display/DisplayObject.h"
#include "utils/StateMachine.h"

namespace vormelind {

class Level;

class ScreenCamera {
 public:
  static constexpr State IS_CENTERED_ON_LEVEL_STATE{"IS_CENTERED_ON_LEVEL_STATE"};
  static constexpr State IS_FOLLOWING_HERO_STATE{"IS_FOLLOWING_HERO_STATE"};
  static constexpr Action FOLLOW_HERO_ACTION{"FOLLOW_HERO_ACTION"};
  // A resting camera shows the level this far above the middle of the screen.
  static constexpr double REST_LIFT = 4;

  explicit ScreenCamera(const Level& level);

  const double WIDTH;  // Of the screen, in logical pixels.
  const double HEIGHT;
  double originalXPos;  // Where it rests.
  double originalYPos;
  double xPos;  // The screen's top left corner in the level.
  double yPos;
  StateMachine stateMachine;

  // Once a frame, after everything has moved and before anything is placed.
  void update();
  // Starts a shake, in place of one that may be running.
  void shake(double power = 6);
  bool isInsideScreen(const Rect& rect) const { return rect.intersects({xPos, yPos, WIDTH, HEIGHT}); }

  Point position() const { return {xPos, yPos}; }
  // Puts a picture on the whole pixel of the screen that shows this point of the level.
  void place(DisplayObject& picture, Point point) const {
    picture.x = roundHalfUp(point.x - xPos);
    picture.y = roundHalfUp(point.y - yPos);
  }

 private:
  Point followHero() const;
  void stepShake();

  const Level& level_;
  double shakePower_ = 0;  // 0 while it is still.
  int shakeDurationCounter_ = 0;
  Point shakePhase_;
};

}  // namespace vormelind
