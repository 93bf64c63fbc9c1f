/*
 * Runs the cycle that both lizards share, and the test by which each of them starts it. A lizard
 * walks by the rules of the base class until its subclass performs ICE_ACTION: the fire lizard
 * when it runs into ice, the ice lizard when it finds a cell to fill. The blocks manager is called
 * first; then the states lead through standing and breathing, both timed with `timer_`, and back
 * to walking. The puffs are mere particles and do nothing to the ice.
 */
#include "entities/enemies/LizardEnemy.h"

#include <numbers>

#include "levels/Level.h"
#include "services/SoundSystem.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

using std::numbers::pi;

enum LizardAnimation { STAND = 1, WALK, BREATHE };

// Ice takes 20 updates to begin melting or forming, and 20 more to be done.
constexpr int STANDING_TIME = 20;
constexpr int BREATHING_TIME = 30;

constexpr double SHORTEST_PUFF_PAUSE = 2;
constexpr double PUFF_PAUSE_SPREAD = 2;
constexpr double PUFF_SPEED = 4;
// A particle applies its friction before it moves, so a puff first goes 4 * 0.89 = 3.56 pixels,
// and can coast no further than 3.56 / 0.11, about 32.
constexpr double PUFF_FRICTION = 0.89;
constexpr double PUFF_FAN = pi / 4;

// From its top left, facing down, left, up and right.
constexpr Point MOUTH[] = {{16, 18}, {8, 12}, {16, 0}, {24, 12}};

}  // namespace

LizardEnemy::LizardEnemy(Level& level, double x, double y, int direction, SpriteKind sprite, const Breath& breath)
    : Enemy(level, x, y, direction, {.sprite = sprite, .speed = 1}, {.walk = WALK, .stuck = STAND}), breath_(breath) {
  setRules({
      {IS_WALKING_STATE, ICE_ACTION, IS_STANDING_STATE},
      {IS_STANDING_STATE, END_ACTION, IS_BREATHING_STATE},
      {IS_BREATHING_STATE, END_ACTION, IS_WALKING_STATE},
  });
  onEntering(IS_STANDING_STATE, &LizardEnemy::standingAnimation);
  onEntering(IS_BREATHING_STATE, &LizardEnemy::breathingAnimation);
  stuckAnimation();
}

void LizardEnemy::stateStep() {
  if (is(IS_STANDING_STATE)) {
    if (++timer_ >= STANDING_TIME) perform(END_ACTION);
  } else if (is(IS_BREATHING_STATE)) {
    breathe();
  } else {
    Enemy::stateStep();
  }
}

void LizardEnemy::standingAnimation() {
  stop();
  play(STAND);
}

void LizardEnemy::breathingAnimation() {
  // Needs no stop() of its own, since breathing is entered only from standing, which has called
  // it.
  play(BREATHE);
  // With 0 the first breathe() counts down to -1 and so puffs at once.
  updatesToPuff_ = 0;
}

void LizardEnemy::breathe() {
  if (--updatesToPuff_ <= 0) puff();
  SoundSystem.PlaySound(breath_.sound);
  if (++timer_ >= BREATHING_TIME) perform(END_ACTION);
}

void LizardEnemy::puff() {
  // The pause keeps its fraction: 2.5 counts down to 1.5, 0.5 and -0.5, so the next puff comes on
  // the third update.
  updatesToPuff_ = SHORTEST_PUFF_PAUSE + Random.Next() * PUFF_PAUSE_SPREAD;
  // The index relies on the directions being numbered in a row from DOWN, in the order of MOUTH.
  const Point mouth = position() + MOUTH[DIRECTION - DOWN];
  // RIGHT divided by itself leaves 0, the angle along the x axis.
  const double quarterTurnsFromRight = DIRECTION % RIGHT;
  // The random part turns the puff by up to half the fan, 22.5 degrees, to either side.
  const double angle = quarterTurnsFromRight * pi / 2 + (Random.Next() - 0.5) * PUFF_FAN;
  level_.particlesManager.pushParticle(breath_.puff, mouth.x, mouth.y, PUFF_SPEED * std::cos(angle),
                                       PUFF_SPEED * std::sin(angle), PUFF_FRICTION);
}

FireLizardEnemy::FireLizardEnemy(Level& level, double x, double y, int direction)
    : LizardEnemy(level, x, y, direction, SpriteKind::FireLizardEnemySprite, {SpriteKind::FireParticleSprite, "fire"}) {
}

// Big ice never melts, but the lizard does not learn.
void FireLizardEnemy::collisionResponse(Cell obstacle) {
  if (tileAt(obstacle) == Tile::Ice) {
    level_.blocksManager.fetchIceBlockAt(obstacle);
    perform(ICE_ACTION);
  } else {
    LizardEnemy::collisionResponse(obstacle);
  }
}

bool FireLizardEnemy::canTurnTo(Direction direction) const {
  // Lets the lizard head for ice beside it, which collisionResponse() deals with once it gets
  // there.
  return LizardEnemy::canTurnTo(direction) || tileAt(centreCell().neighbour(direction)) == Tile::Ice;
}

IceLizardEnemy::IceLizardEnemy(Level& level, double x, double y, int direction)
    : LizardEnemy(level, x, y, direction, SpriteKind::IceLizardEnemySprite, {SpriteKind::IceParticleSprite, "ice"}) {}

void IceLizardEnemy::collisionDetection() {
  const Cell ahead = probeCell();
  // Comes before the base class's detection, because the cell to fill is still free and no
  // obstacle yet.
  if (canFreeze(ahead)) {
    level_.blocksManager.createIceBlockAt(ahead);
    perform(ICE_ACTION);
  } else {
    LizardEnemy::collisionDetection();
  }
}

// It spares items, but does not look whether anyone stands there.
bool IceLizardEnemy::canFreeze(Cell cell) const {
  const auto holdsItem = [this](Cell each) { return level_.itemsManager.getItemAt(cornerOf(each)) != nullptr; };
  const bool isOnTheGrid = position() == cornerOf(centreCell());
  const Cell beyond = cell.neighbour(DIRECTION);
  // With two free cells before a wall nothing happens, as `beyond` is free; one cell further on,
  // the last free cell is `cell` and gets filled.
  return isOnTheGrid && !isBlocked(cell) && isBlocked(beyond) && !holdsItem(cell) && !holdsItem(beyond);
}

}  // namespace vormelind
