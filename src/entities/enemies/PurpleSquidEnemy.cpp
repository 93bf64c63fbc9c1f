#include "entities/enemies/PurpleSquidEnemy.h"

#include <limits>

#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

enum SquidAnimation { WALK = 1, DIVE_IN, DIVE_OUT, STUCK, GAME_OVER };

constexpr int UNDER_WATER_FRAME = 5;
constexpr int SWIMMING_TIME = 10;
constexpr double HOLE_REACH = 4;  // Further from a hole than this, it may dive into that hole again.

}  // namespace

PurpleSquidEnemy::PurpleSquidEnemy(Level& level, double x, double y, int direction)
    : Enemy(level, x, y, direction,
            {.sprite = SpriteKind::PurpleSquidEnemySprite, .speed = 1, .shadow = GLACIER_SHADOW},
            {.walk = WALK, .stuck = STUCK, .gameOver = GAME_OVER}) {
  setRules({
      {IS_WALKING_STATE, DIVE_IN_ACTION, IS_DIVE_IN_STATE},
      {IS_STUCK_STATE, DIVE_IN_ACTION, IS_DIVE_IN_STATE},
      {IS_DIVE_IN_STATE, END_ACTION, IS_DIVE_OUT_STATE},
      {IS_DIVE_OUT_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
  });
  onEntering(IS_DIVE_IN_STATE, &PurpleSquidEnemy::diveInAnimation);
  onEntering(IS_DIVE_OUT_STATE, &PurpleSquidEnemy::diveOutAnimation);
  stuckAnimation();
}

void PurpleSquidEnemy::diveIn(const IceHoleCollision& hole) {
  if (&hole == currentIceHole_ && !is(IS_STUCK_STATE)) return;
  SoundSystem.PlaySound("bubblesIn");
  sitIn(hole);
  perform(DIVE_IN_ACTION);
}

void PurpleSquidEnemy::addTo(Fingerprint& print) const {
  Enemy::addTo(print);
  print.add(currentIceHole_ != nullptr);  // It can only be the one that the squid is at.
  if (isDiving()) addClipTo(print);
}

void PurpleSquidEnemy::stateStep() {
  if (is(IS_WALKING_STATE)) {
    walk();
    if (currentIceHole_ && !isWithin(HOLE_REACH, currentIceHole_->corner)) currentIceHole_ = nullptr;
  } else if (is(IS_DIVE_IN_STATE)) {
    dive();
  } else if (is(IS_DIVE_OUT_STATE)) {
    shadowImage.visible = clip().isFinished();
    endWithClip();
  } else {
    Enemy::stateStep();
  }
}

void PurpleSquidEnemy::diveInAnimation() {
  stop();
  shadowImage.visible = false;
  play(DIVE_IN);
}

void PurpleSquidEnemy::diveOutAnimation() {
  isUnderWater_ = false;
  entitySprite.visible = true;
  restoreName();
  play(DIVE_OUT);
  collisionDetection();  // At a standstill this sees an obstacle only to the right or below.
}

void PurpleSquidEnemy::dive() {
  if (clip().frameIndex() == UNDER_WATER_FRAME) {
    isUnderWater_ = true;
    entitySprite.name = std::string(SUNKEN_NAME);
  }
  if (!clip().isFinished()) return;

  entitySprite.visible = false;
  timer_ = std::min(timer_ + 1, SWIMMING_TIME);
  if (timer_ == SWIMMING_TIME && findCloserIceHole()) {
    perform(END_ACTION);
    SoundSystem.PlaySound("bubblesOut");
  }
}

// Distances run to the row above a hole, which favours the holes below. The best so far is kept without its
// fraction, so a later hole has to beat that.
bool PurpleSquidEnemy::findCloserIceHole() {
  const IceHoleCollision* chosen = currentIceHole_;
  int best = std::numeric_limits<int>::max();
  for (const IceHoleCollision* hole : level_.collisionsManager.iceHoles) {
    if (hole == currentIceHole_ || !isOpen(*hole)) continue;
    const double across = VERTICAL_PACE * (hole->corner.x - xPos);
    const double down = hole->corner.y - HEIGHT - yPos;
    const double distance = std::sqrt(across * across + down * down);
    if (distance < best) {
      best = wholePart(distance);
      chosen = hole;
    }
  }
  sitIn(*chosen);
  return isOpen(*chosen);
}

void PurpleSquidEnemy::sitIn(const IceHoleCollision& hole) {
  currentIceHole_ = &hole;
  placeAt(hole.corner);
}

bool PurpleSquidEnemy::isOpen(const IceHoleCollision& hole) const { return !isBlocked(hole.cell()); }

}  // namespace vormelind
