#include "entities/enemies/WildBoarEnemy.h"

#include <numbers>

#include "levels/LevelLayers.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

using std::numbers::pi;

constexpr double CRAWL = 0.1;
constexpr double ACCELERATION = 1.5;
constexpr double FULL_SPEED = 2;

constexpr int SPIN_PERIOD = 9;

constexpr int JUMP_CELLS = 2;
constexpr double JUMP_HEIGHT = 18;
constexpr double ANGLE_STEP = 0.1;  // So a flight takes 32 updates, and ends a hair short of the cell.
constexpr int RISING_FRAME = 2;
constexpr int FALLING_FRAME = 3;

}  // namespace

WildBoarEnemy::WildBoarEnemy(Level& level, double x, double y, int direction)
    : Enemy(level, x, y, direction, {.sprite = SpriteKind::WildBoarEnemySprite, .speed = CRAWL},
            {.walk = 1, .stuck = 1, .gameOver = 2}) {
  setRules({
      {IS_WALKING_STATE, JUMP_ACTION, IS_JUMPING_STATE},
      {IS_JUMPING_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
  });
  onEntering(IS_JUMPING_STATE, &WildBoarEnemy::jumpingAnimation);
  stuckAnimation();
}

bool WildBoarEnemy::isIntersectingArea(const Rect& area) {
  return (is(IS_JUMPING_STATE) && testPoint(area, jump_.landing)) || Enemy::isIntersectingArea(area);
}

void WildBoarEnemy::addTo(Fingerprint& print) const {
  Enemy::addTo(print);
  print.addRunning(speed_, ACCELERATION - 1);
  if (is(IS_JUMPING_STATE)) print.add(jump_.takeOff.x, jump_.takeOff.y);
  if (is(IS_STUCK_STATE)) print.addRunning(updatesSinceSpin_);
}

void WildBoarEnemy::stateStep() {
  // It overshoots its full speed for one update.
  speed_ = speed_ < FULL_SPEED ? speed_ * ACCELERATION : FULL_SPEED;

  if (is(IS_JUMPING_STATE)) {
    fly();
  } else {
    // The spin goes on in the very update in which a way out opens.
    const bool isWaiting = is(IS_INTRO_STATE) || is(IS_STUCK_STATE);
    Enemy::stateStep();
    if (isWaiting) spin();
  }
}

// What lies beyond the edge of the grid does not block, so it jumps a border that is one cell thick.
void WildBoarEnemy::collisionDetection() {
  const Cell ahead = probeCell();
  if (isBlocked(ahead) && !isBlocked(ahead.neighbour(DIRECTION))) {
    perform(JUMP_ACTION);
  } else {
    Enemy::collisionDetection();
  }
}

bool WildBoarEnemy::canTurnTo(Direction direction) const {
  return Enemy::canTurnTo(direction) || tileAt(centreCell().neighbour(direction, JUMP_CELLS)) == Tile::Free;
}

void WildBoarEnemy::changeDirection(Direction direction) {
  Enemy::changeDirection(direction);
  speed_ = CRAWL;
}

void WildBoarEnemy::stuckAnimation() {
  Enemy::stuckAnimation();
  updatesSinceSpin_ = 0;
}

void WildBoarEnemy::jumpingAnimation() {
  SoundSystem.PlaySound("boar");
  entitySprite.name = TOP_NAME;
  stop();

  const Cell hurdle = centreCell().neighbour(DIRECTION);
  const double start = DIRECTION == RIGHT || DIRECTION == DOWN ? pi : 0;
  jump_ = {.takeOff = position(),
           .landing = {centre().x + JUMP_CELLS * WIDTH * stepX(DIRECTION),
                       centre().y + JUMP_CELLS * HEIGHT * stepY(DIRECTION)},
           .fulcrum = cornerOf(hurdle) + HALF_TILE,
           .angle = start,
           .start = start};
}

void WildBoarEnemy::spin() {
  if (++updatesSinceSpin_ < SPIN_PERIOD) return;
  updatesSinceSpin_ = 0;
  changeDirection(rightOf(DIRECTION));
}

// Half a circle about the fulcrum. Along a column the arc is seen from its end, so that it shows no height.
void WildBoarEnemy::fly() {
  jump_.angle += ANGLE_STEP;
  if (isHorizontal(DIRECTION)) {
    const int ground = wholePart(jump_.takeOff.y);
    xPos = jump_.fulcrum.x + WIDTH * std::cos(jump_.angle) - WIDTH * 0.5;
    yPos = ground - JUMP_HEIGHT * std::abs(std::sin(jump_.angle));
    shadowShift_.y = roundHalfUp(CHAPTER_SHADOW.offset.y + ground - yPos);
  } else {
    yPos = jump_.fulcrum.y + VERTICAL_PACE * (WIDTH * std::cos(jump_.angle) - WIDTH * 0.5);
  }
  clip().holdAtFrame(jump_.angle < jump_.start + pi / 2 ? RISING_FRAME : FALLING_FRAME);
  if (jump_.angle >= jump_.start + pi) land();
}

void WildBoarEnemy::land() {
  if (isHorizontal(DIRECTION)) yPos = jump_.takeOff.y;
  shadowShift_ = CHAPTER_SHADOW.offset;
  restoreName();
  perform(END_ACTION);
}

}  // namespace vormelind
