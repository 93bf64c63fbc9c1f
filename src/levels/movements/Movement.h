// One slide of one area: it follows the finger, glides to the grid when the finger lifts, and settles.
#pragma once

#include "levels/movements/Rails.h"
#include "levels/movements/Slide.h"
#include "utils/StateMachine.h"

namespace vormelind {

class Level;

class Movement {
 public:
  static constexpr State IS_MOVING_STATE{"IS_MOVING_STATE"};
  static constexpr State IS_SNAPPING_STATE{"IS_SNAPPING_STATE"};
  static constexpr State IS_OVER_STATE{"IS_OVER_STATE"};
  static constexpr Action FINGER_UP_ACTION{"FINGER_UP_ACTION"};
  static constexpr Action MOVING_AGAIN_ACTION{"MOVING_AGAIN_ACTION"};
  static constexpr Action SNAPPED_ACTION{"SNAPPED_ACTION"};

  // Takes the slide's objects, and makes its area solid.
  Movement(Level& level, const Slide& slide);
  // Lets go of the objects.
  ~Movement();

  const Axis axis;
  const Rect area;
  StateMachine stateMachine;
  bool dead = false;

  // Starts at the area's corner and never wraps. The objects keep their offsets from it.
  Point origin() const { return axis.point(position_, axis.across({area.x, area.y})); }

  // Once a frame, before the objects' own updates.
  void update();
  void updateScreenPosition(const ScreenCamera& camera);
  // Adds all that decides what it will do.
  void addTo(Fingerprint& print) const;

 private:
  void movingState();
  void snappingState();
  void keepWithinLimit();
  void followFinger();
  void snap();
  void settle();
  void accelerate(double amount, double maxSpeed);

  Level& level_;
  // A crate can be broken while the rails fade.
  std::vector<Watch<DraggableObject>> draggables_;
  const std::optional<Slide::Limit> limit_;
  Rails rails_;
  Point firstObjectStart_;

  // Along the axis.
  double position_;
  double velocity_ = 0;
  double oldFinger_ = 0;
  double target_ = 0;
  bool isTargetBehind_ = false;

  bool allowImpactSound_ = false;
  bool isSettled_ = false;
};

}  // namespace vormelind
