// Turns the finger's travel into slides, and decides which of them are allowed.
#pragma once

#include "display/Touch.h"
#include "levels/ObjectList.h"
#include "levels/movements/Movement.h"

namespace vormelind {

class Entity;

class MovementsManager {
 public:
  static constexpr State IS_FINGER_UP_STATE{"IS_FINGER_UP_STATE"};
  static constexpr State IS_FINGER_DOWN_STATE{"IS_FINGER_DOWN_STATE"};
  static constexpr State IS_HANDLING_MOVEMENT_STATE{"IS_HANDLING_MOVEMENT_STATE"};

  explicit MovementsManager(Level& level);

  ObjectList<Movement> movements;
  StateMachine stateMachine;

  // Points are in stage pixels. A touch only takes note; the sliding is done in update.
  void touchBegan(Point point);
  void touchMoved(Point point);
  void touchEnded();
  // Lets go, without the push that a quick last step would give.
  void touchCancelled();

  // The last point of a touch, in logical pixels of the screen, and the step that led to it.
  Point finger() const { return finger_; }
  Point fingerStep() const { return fingerStep_; }

  void update();
  // Makes room for a slide of every block and item there is, so that trying one never allocates. Called once they are
  // all made.
  void makeRoom();
  void updateScreenPositions(const ScreenCamera& camera);

  // The slide of the line at this point of the level, if it may start now. A red cross marks what is in its way.
  // The answer holds until the next call.
  const Slide* isMovementAllowed(Point point, const Axis& axis, bool showCross = true);

 private:
  const Axis* getMovingDirection() const;
  Point snapCoords(Point point, const Axis& axis) const;
  void attemptSlide();

  void growOverBigIce();
  void gatherDraggables();
  std::optional<Point> findObstacle() const;
  std::optional<Point> findCreature() const;
  std::optional<Point> findMissingTeleport() const;
  std::optional<Slide::Limit> findLimit() const;

  Level& level_;
  Point finger_;
  Point fingerStep_;
  Point touchDown_;
  Slide slide_{ROW};  // Kept, so that a refused swipe allocates nothing each time it is tried again.
};

}  // namespace vormelind
