/*
 * Moves one line of objects with the finger, pulls it onto the grid and then gives its cells back.
 * Each update applies friction and velocity first and then does the work of the current state, so
 * a push given in one frame moves the area in the next. The area is solid from the constructor
 * until settle, after which the objects mark their own cells. MovementsManager sends the actions
 * for the finger, while the movement itself reports that it has snapped.
 */
#include "levels/movements/Movement.h"

#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

// With these two the area moves twice as far as the finger, and keeps moving a little after it has stopped.
constexpr double SPEED_INCREASE_FRICTION = 3;
// A finger step of 1 adds 3 to the velocity, which then moves the area by 1.2, 0.48, 0.192 and so
// on: 2 in all, unless the speed is capped.
constexpr double SPEED_DECREASE_FRICTION = 0.4;
constexpr double SNAP_PULL = SPEED_INCREASE_FRICTION * 0.5;

// Friction cuts the velocity before it is used, so one frame covers at most 0.4 * 0.75 = 0.3 of a
// tile.
constexpr double MAX_X_VEL = TILE_WIDTH * 0.75;
constexpr double MAX_Y_VEL = TILE_HEIGHT * 0.75;

// A last step of the finger that is longer than this pushes the area one cell further.
constexpr double FLICK_STEP = 2;

}  // namespace

// Needs at least one object, since the first one's position is read. isMovementAllowed refuses a
// slide without any.
Movement::Movement(Level& level, const Slide& slide)
    : axis(slide.axis),
      area(slide.area),
      level_(level),
      draggables_(slide.draggables.begin(), slide.draggables.end()),
      limit_(slide.limit),
      rails_(area, axis),
      firstObjectStart_(slide.draggables.front()->position()),
      position_(axis.start(area)) {
  for (DraggableObject* object : slide.draggables) object->attachTo(*this);
  level.levelData.setTileValueToArea(area, Tile::Solid);
  level.collisionsManager.activeTeleports(area, axis);

  stateMachine.setRule(IS_MOVING_STATE, FINGER_UP_ACTION, IS_SNAPPING_STATE);
  stateMachine.setRule(IS_SNAPPING_STATE, SNAPPED_ACTION, IS_OVER_STATE);
  stateMachine.setRule(IS_SNAPPING_STATE, MOVING_AGAIN_ACTION, IS_MOVING_STATE);
  stateMachine.setFunctionToState(IS_MOVING_STATE, [this] { movingState(); });
  stateMachine.setFunctionToState(IS_SNAPPING_STATE, [this] { snappingState(); });
  stateMachine.setFunctionToState(IS_OVER_STATE, [this] { level_.collisionsManager.resetTeleports(); });
  stateMachine.setState(IS_MOVING_STATE);
  movingState();
  SoundSystem.PlaySound("wop");
}

Movement::~Movement() {
  for (const auto& object : draggables_) {
    if (object) object->resetShift();
  }
}

// Starting from the finger's present place keeps an area that is caught again from jumping.
void Movement::movingState() { oldFinger_ = axis.along(level_.movementsManager.finger()); }

void Movement::snappingState() {
  SoundSystem.PlaySound("wip");
  const double step = axis.along(level_.movementsManager.fingerStep());
  const int push = (step > FLICK_STEP ? 1 : 0) - (step < -FLICK_STEP ? 1 : 0);
  // With cells of 40 and a position of 95, 2.375 rounds to 2 and the target is 80; a forward flick
  // makes it 120.
  target_ = (roundHalfUp(position_ / axis.cellLength) + push) * axis.cellLength;
  isTargetBehind_ = target_ < position_;
  if (limit_) target_ = std::clamp(target_, limit_->lowest, limit_->highest);
}

void Movement::update() {
  velocity_ *= SPEED_DECREASE_FRICTION;
  position_ += velocity_;
  if (limit_) keepWithinLimit();

  if (stateMachine.currentState == IS_MOVING_STATE) {
    followFinger();
  } else if (stateMachine.currentState == IS_SNAPPING_STATE) {
    snap();
  } else {
    // Settling happens once, though this state lasts until the rails have faded.
    if (!isSettled_) settle();
    rails_.stepFadeOut();
    dead = rails_.hasFaded();
  }
}

void Movement::keepWithinLimit() {
  const bool isFree = limit_->lowest < position_ && position_ < limit_->highest;
  // Sounds only on arrival. An area that lies against its limit, or starts there, stays silent.
  if (allowImpactSound_ && !isFree) SoundSystem.PlaySound("iceImpact");
  allowImpactSound_ = isFree;
  position_ = std::clamp(position_, limit_->lowest, limit_->highest);
}

void Movement::followFinger() {
  const double finger = axis.along(level_.movementsManager.finger());
  accelerate((finger - oldFinger_) * SPEED_INCREASE_FRICTION, axis.isHorizontal ? MAX_X_VEL : MAX_Y_VEL);
  oldFinger_ = finger;
}

void Movement::snap() {
  accelerate((target_ - position_) * SNAP_PULL, axis.isHorizontal ? MAX_X_VEL / 2 : MAX_Y_VEL);
  // Once the target is reached or passed, the area is put exactly on it, so it does not swing
  // back.
  if (isTargetBehind_ ? position_ > target_ : position_ < target_) return;
  position_ = target_;
  velocity_ = 0;
  stateMachine.performAction(SNAPPED_ACTION);
}

void Movement::accelerate(double amount, double maxSpeed) {
  velocity_ = std::clamp(velocity_ + amount, -maxSpeed, maxSpeed);
}

void Movement::settle() {
  isSettled_ = true;
  // The whole area is freed first; done later, this would wipe out the marks of the objects.
  level_.levelData.setTileValueToArea(area, Tile::Free);
  for (const auto& object : draggables_) {
    if (!object) continue;
    // One that has just wrapped may still stand in a teleport: a shared one hands nothing over once it has turned away.
    object->followMovement();
    object->markGrid();
  }
}

void Movement::updateScreenPosition(const ScreenCamera& camera) {
  // Once the first object is gone the travel is no longer updated, but the rails still follow the
  // camera.
  if (const auto& first = draggables_.front()) rails_.showTravel(axis.along(first->position() - firstObjectStart_));
  rails_.updateScreenPosition(camera);
}

void Movement::addTo(Fingerprint& print) const {
  print.add(area.x, area.y, axis.isHorizontal, position_, velocity_, target_, isSettled_);
  print.add(stateMachine.currentState == IS_MOVING_STATE, stateMachine.currentState == IS_SNAPPING_STATE);
  rails_.addTo(print);
}

}  // namespace vormelind
