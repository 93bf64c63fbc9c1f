// What Brumo and the enemies share: a creature is one cell big, walks by itself, and turns at whatever is in its way.
#pragma once

#include "levels/Tile.h"
#include "sprites/GameSprite.h"
#include "utils/Fingerprint.h"
#include "utils/StateMachine.h"

namespace vormelind {

class Level;
class ScreenCamera;

class Entity {
 public:
  static constexpr int WIDTH = SharedSettings::TILE_WIDTH;
  static constexpr int HEIGHT = SharedSettings::TILE_HEIGHT;

  static constexpr State IS_INTRO_STATE{"IS_INTRO_STATE"};
  static constexpr State IS_WALKING_STATE{"IS_WALKING_STATE"};
  static constexpr State IS_STANDING_STATE{"IS_STANDING_STATE"};
  static constexpr State IS_SLEEPING_STATE{"IS_SLEEPING_STATE"};
  static constexpr State IS_WAKING_UP_STATE{"IS_WAKING_UP_STATE"};
  static constexpr State IS_GAME_OVER_STATE{"IS_GAME_OVER_STATE"};
  static constexpr Action END_ACTION{"END_ACTION"};
  static constexpr Action STUCK_ACTION{"STUCK_ACTION"};
  static constexpr Action GAME_OVER_ACTION{"GAME_OVER_ACTION"};

  enum Death : int { STRUCK, FALLEN_INTO_ICE_HOLE };

  virtual ~Entity() = default;

  double xPos;  // The top left of its box, in level pixels.
  double yPos;
  double movementIntersectionXPos;  // The point that isIntersectingArea last tested.
  double movementIntersectionYPos;
  Direction DIRECTION = DOWN;
  StateMachine stateMachine;
  GameSprite entitySprite;
  Image shadowImage;

  bool is(State state) const { return stateMachine.currentState == state; }

  // Ends the intro: the creature faces the way that the layout gave it, and sets about its business.
  void levelStart();
  // One step of its state, and then its move.
  void update();
  // Kills it, if it can die in the state that it is in.
  void hurt(Death variation = STRUCK);

  Point position() const { return {xPos, yPos}; }
  Point centre() const { return position() + HALF_TILE; }
  Cell centreCell() const { return cellAt(centre()); }
  // Whether its top left is no further than `reach` from `corner`, on either axis.
  bool isWithin(double reach, Point corner) const {
    return std::abs(xPos - corner.x) <= reach && std::abs(yPos - corner.y) <= reach;
  }
  void placeAt(Point corner) {
    xPos = corner.x;
    yPos = corner.y;
  }
  // Its whole box, and the smaller one with which it touches others, spikes and switches.
  Rect getAABB() const { return tileBoxAt(position()); }
  Rect getEntityAABB() const { return {xPos + 4, yPos + 8, 24, 8}; }
  // Whether it keeps `area` from sliding. If so, the intersection point says where.
  virtual bool isIntersectingArea(const Rect& area) { return testPoint(area, centre()); }

  void updateScreenPosition(const ScreenCamera& camera);
  // Hold and resume the clip on show.
  void stopSprite() { clip().hold(); }
  void playSprite() { clip().resume(); }

  // Adds all that decides what the creature will do, and nothing that is only for show.
  virtual void addTo(Fingerprint& print) const;

 protected:
  // A cell is lower than it is wide, and a walker takes as long to cross it either way.
  static constexpr double VERTICAL_PACE = 0.75;
  // The power of a small shake of the camera.
  static constexpr int JOLT = 2;
  // The display name that puts a creature behind the others in its row, as it falls or dives.
  static constexpr std::string_view SUNKEN_NAME = "z";

  struct Shadow {
    std::array<std::string_view, CHAPTER_COUNT> pictures;  // By chapter.
    Point offset;
  };
  static constexpr Shadow CHAPTER_SHADOW{{"entityShadow", "entityShadow2", "entityShadow3"}, {-2, 1}};

  // What a kind of creature is made of.
  struct Body {
    SpriteKind sprite;
    double speed;
    Shadow shadow = CHAPTER_SHADOW;
  };

  struct Rule {
    State from;
    Action action;
    State to;
  };

  // In its intro, facing down until levelStart turns it to `direction`.
  Entity(Level& level, double x, double y, int direction, const Body& body);

  void setRules(std::initializer_list<Rule> rules);
  // Whenever an action leads to `state`, the timer starts from 0 and `entry` runs.
  template <typename Kind>
  void onEntering(State state, void (Kind::*entry)()) {
    stateMachine.setFunctionToState(state, [this, entry] {
      timer_ = 0;
      (static_cast<Kind*>(this)->*entry)();
    });
  }
  void perform(Action action) { stateMachine.performAction(action); }

  // What the creature does in one update of the state that it is in.
  virtual void stateStep() = 0;

  // Heads on at its speed, unless something is in the way.
  void walk();
  void stop() { xVel_ = yVel_ = 0; }
  // Looks at the probe cell; if that blocks, stops flush against it and responds.
  virtual void collisionDetection();
  // Turns away from `obstacle`, or is stuck.
  virtual void collisionResponse(Cell obstacle);
  // Whether the way from its centre cell in `direction` is one that this kind would take.
  virtual bool canTurnTo(Direction direction) const;
  bool hasWayOut() const;
  // Faces that way, while its animation runs on.
  virtual void changeDirection(Direction direction);

  // The cell that the middle of its leading edge would reach with this update's move.
  Cell probeCell() const;
  void stopFlushAgainst(Cell obstacle);
  Tile tileAt(Cell cell) const;
  bool isBlocked(Cell cell) const;
  // Records `point` as the intersection point, and tells whether it lies in `area`.
  bool testPoint(const Rect& area, Point point);

  GameAnimClip& clip() const { return entitySprite.gfxHandleClip(); }
  // Starts an animation of the facing on show.
  void play(int animation, int fromFrame = 1);
  void endWithClip();
  // For the states in which the clip times the play.
  void addClipTo(Fingerprint& print) const { print.addRunning(clip().ticksPlayed(), TICKS_PER_FRAME); }

  Level& level_;
  double speed_;  // Pixels an update along a row.
  Point shadowShift_;
  Death deathVariation_ = STRUCK;
  int timer_ = 0;  // Updates counted in this state, by the states that count them.

 private:
  Direction originalDirection_;
  double xVel_ = 0;
  double yVel_ = 0;
};

}  // namespace vormelind
