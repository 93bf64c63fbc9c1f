/*
 * Turns touches into slides of a row or a column. The touch methods keep the finger's place and
 * drive the state machine; while the finger is down and holds no movement, each update tries to
 * make one out of the swipe. An attempt finds the axis, then a point on a line that can slide, and
 * then fills the shared slide_ in steps: area, objects, limit. A movement lives on after the
 * touch, and a new touch on its area can catch it while it glides.
 */
#include "levels/movements/MovementsManager.h"

#include <numbers>

#include "levels/Level.h"

namespace vormelind {
namespace {

constexpr Action FINGER_DOWN_ACTION{"FINGER_DOWN_ACTION"};
constexpr Action FINGER_DOWN_ON_MOVEMENT_ACTION{"FINGER_DOWN_ON_MOVEMENT_ACTION"};
constexpr Action FINGER_UP_ACTION{"FINGER_UP_ACTION"};
constexpr Action CREATE_MOVEMENT_ACTION{"CREATE_MOVEMENT_ACTION"};

// How far a finger goes straight along an axis before it is a swipe. A slanting one has to go further.
constexpr double SWIPE_THRESHOLD = 6;

}  // namespace

MovementsManager::MovementsManager(Level& level) : level_(level) {
  stateMachine.setRule(IS_FINGER_UP_STATE, FINGER_DOWN_ACTION, IS_FINGER_DOWN_STATE);
  // Passes over IS_FINGER_DOWN_STATE, the only one in which slides are attempted, so a touch on a
  // movement does not start another.
  stateMachine.setRule(IS_FINGER_UP_STATE, FINGER_DOWN_ON_MOVEMENT_ACTION, IS_HANDLING_MOVEMENT_STATE);
  stateMachine.setRule(IS_FINGER_DOWN_STATE, FINGER_UP_ACTION, IS_FINGER_UP_STATE);
  stateMachine.setRule(IS_FINGER_DOWN_STATE, CREATE_MOVEMENT_ACTION, IS_HANDLING_MOVEMENT_STATE);
  stateMachine.setRule(IS_HANDLING_MOVEMENT_STATE, FINGER_UP_ACTION, IS_FINGER_UP_STATE);
  stateMachine.setFunctionToState(IS_FINGER_DOWN_STATE, [this] { touchDown_ = finger_; });
  stateMachine.setState(IS_FINGER_UP_STATE);
}

void MovementsManager::touchBegan(Point point) {
  // Has to come first: finger_ is used to look for a held movement, and is copied to touchDown_
  // when the state changes.
  touchMoved(point);
  const Point inLevel = finger_ + level_.camera.position();
  const auto held = std::ranges::find_if(movements, [&](const auto& each) { return each->area.contains(inLevel); });
  if (held == movements.end()) {
    stateMachine.performAction(FINGER_DOWN_ACTION);
  } else {
    stateMachine.performAction(FINGER_DOWN_ON_MOVEMENT_ACTION);
    (*held)->stateMachine.performAction(Movement::MOVING_AGAIN_ACTION);
  }
}

void MovementsManager::touchMoved(Point point) {
  const Point onScreen = point * Utils.GFX_INV_SCALE;
  fingerStep_ = onScreen - finger_;
  finger_ = onScreen;
}

void MovementsManager::touchEnded() {
  stateMachine.performAction(FINGER_UP_ACTION);
  // Goes to all movements, but only IS_MOVING_STATE has a rule for it.
  for (const auto& movement : movements) movement->stateMachine.performAction(Movement::FINGER_UP_ACTION);
}

void MovementsManager::touchCancelled() {
  // With no last step there is no flick, so the area goes to the nearest cell. It must be cleared
  // before touchEnded, which starts the snapping.
  fingerStep_ = {};
  touchEnded();
}

void MovementsManager::update() {
  // A refused swipe is tried again for as long as the finger stays down.
  if (stateMachine.currentState == IS_FINGER_DOWN_STATE) attemptSlide();
  updateAndSweep(movements);
}

void MovementsManager::updateScreenPositions(const ScreenCamera& camera) {
  for (const auto& movement : movements) movement->updateScreenPosition(camera);
}

void MovementsManager::attemptSlide() {
  const Axis* const axis = getMovingDirection();
  if (!axis) return;
  const Point midpoint = touchDown_ + (finger_ - touchDown_) * 0.5 + level_.camera.position();
  if (const Slide* const slide = isMovementAllowed(snapCoords(midpoint, *axis), *axis)) {
    append<Movement>(movements, level_, *slide);
    // Leaves the finger-down state, so one swipe makes no more than one movement.
    stateMachine.performAction(CREATE_MOVEMENT_ACTION);
  }
}

const Axis* MovementsManager::getMovingDirection() const {
  const double dx = std::abs(finger_.x - touchDown_.x);
  const double dy = std::abs(finger_.y - touchDown_.y);
  const double slant = std::atan2(dy, dx);
  // A straight swipe has a slant of 0 and needs 6. At 45 degrees the slant is 0.785, and 6 * 1.785
  // = 10.7 are needed; the row is asked first and wins the tie.
  if (dx >= SWIPE_THRESHOLD * (1 + slant)) return &ROW;
  if (dy >= SWIPE_THRESHOLD * (1 + (std::numbers::pi / 2 - slant))) return &COLUMN;
  return nullptr;
}

// Forgives a swipe that misses its line by less than half a cell.
Point MovementsManager::snapCoords(Point point, const Axis& axis) const {
  const Point corner = cornerOf({roundHalfUp(point.x / TILE_WIDTH), roundHalfUp(point.y / TILE_HEIGHT)});
  const Point aside = axis.point(0, axis.cellThickness() / 2);
  // For a row swipe at a height of 2.3 cells the corner is at 2. The swipe's own row 2 is tried
  // first, then the corner, again in row 2, and then half a cell above it, in row 1. At 2.7 the
  // corner lies in row 3.
  for (const Point probe : {point, corner, corner - aside}) {
    if (level_.levelData.retrieveMovementArea(probe, axis)) return probe;
  }
  return corner + aside;
}

// The result points to slide_, which the next call overwrites, so it must be used at once. Only an
// obstacle can bring up the cross; the other refusals are silent.
const Slide* MovementsManager::isMovementAllowed(Point point, const Axis& axis, bool showCross) {
  const std::optional<Rect> line = level_.levelData.retrieveMovementArea(point, axis);
  if (!line) return nullptr;
  slide_.axis = axis;
  slide_.area = *line;
  // Comes before the checks below, which need the area at its full size.
  growOverBigIce();
  const auto isCrossed = [&](const auto& movement) { return movement->area.intersects(slide_.area); };
  if (std::ranges::any_of(movements, isCrossed)) return nullptr;

  gatherDraggables();
  if (const std::optional<Point> obstacle = findObstacle()) {
    if (showCross) level_.particlesManager.createRedCrossParticleAt(obstacle->x, obstacle->y);
    return nullptr;
  }
  if (slide_.draggables.empty()) return nullptr;

  slide_.limit = findLimit();
  return &slide_;
}

void MovementsManager::growOverBigIce() {
  // Repeats until a pass changes nothing, because a joined block can bring another within reach.
  // From row 2, ice on rows 2 and 3 widens the area to both, and ice on rows 3 and 4 then widens
  // it to row 4.
  for (Rect before; before != slide_.area;) {
    before = slide_.area;
    for (const auto& block : level_.blocksManager.blocks) {
      if (block->kind == BlockKind::BigIceBlock && block->footprint().intersects(slide_.area)) {
        slide_.area = slide_.area.joinedWith(block->footprint());
      }
    }
  }
}

void MovementsManager::makeRoom() {
  // Clearing the list keeps this room, so gathering allocates nothing as long as there are no more
  // blocks and items than now.
  slide_.draggables.reserve(level_.blocksManager.blocks.size() + level_.itemsManager.items.size());
}

void MovementsManager::gatherDraggables() {
  const auto gather = [this](const auto& objects) {
    for (const auto& object : objects) {
      // The centre decides, so an object that merely reaches over the edge is left out.
      if (slide_.area.contains(object->centre())) slide_.draggables.push_back(object.get());
    }
  };
  slide_.draggables.clear();
  gather(level_.blocksManager.blocks);
  gather(level_.itemsManager.items);
}

// Where the red cross goes, if anything forbids the slide.
std::optional<Point> MovementsManager::findObstacle() const {
  if (const std::optional<Point> creature = findCreature()) return creature;
  for (const DraggableObject* object : slide_.draggables) {
    if (!object->isDraggable()) return object->position();
  }
  return findMissingTeleport();
}

std::optional<Point> MovementsManager::findCreature() const {
  const auto cellOf = [](const Entity& creature) {
    return cornerOf(cellAt({creature.movementIntersectionXPos, creature.movementIntersectionYPos}));
  };
  if (level_.hero.isIntersectingArea(slide_.area)) return cellOf(level_.hero);
  for (const auto& enemy : level_.enemiesManager.enemies) {
    if (enemy && enemy->isIntersectingArea(slide_.area)) return cellOf(*enemy);
  }
  return std::nullopt;
}

// Every line that big ice has tied in needs a teleport at its start.
std::optional<Point> MovementsManager::findMissingTeleport() const {
  const Axis& axis = slide_.axis;
  const Rect& area = slide_.area;
  // An area two cells thick is checked twice, each time in the middle of the cell just before its
  // start.
  for (int line = 0; line * axis.cellThickness() < axis.thickness(area); ++line) {
    const Point corner = Point{area.x, area.y} + axis.point(-axis.cellLength, line * axis.cellThickness());
    if (!level_.collisionsManager.isThereATeleportAt(corner + HALF_TILE)) return corner;
  }
  return std::nullopt;
}

std::optional<Slide::Limit> MovementsManager::findLimit() const {
  const Axis& axis = slide_.axis;
  const Rect& area = slide_.area;
  std::optional<Rect> bigIce;
  for (const DraggableObject* object : slide_.draggables) {
    const Rect footprint = object->footprint();
    // Several big ices are joined into one rectangle, so the outermost ones set the limit.
    if (footprint.width > TILE_WIDTH) bigIce = footprint.joinedWith(bigIce.value_or(footprint));
  }
  // Without big ice the slide may go any distance.
  if (!bigIce) return std::nullopt;

  const double roomBehind = axis.start(*bigIce) - axis.start(area);
  const double roomAhead = axis.end(area) - axis.end(*bigIce);
  // These are positions of the area's corner. With an area from 100 to 500 and big ice from 200 to
  // 300, the limits are 0 and 300, which bring the ice just to either end of the area.
  return Slide::Limit{axis.start(area) - roomBehind, axis.start(area) + roomAhead};
}

}  // namespace vormelind
