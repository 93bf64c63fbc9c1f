#include "entities/enemies/LivingRockEnemy.h"

#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

enum RockAnimation { ROLL = 1, WAKE_UP, SLEEP, GAME_OVER };

constexpr int CHILL_TIME = 40;  // Updates in a row for which ice must touch it.
constexpr double ICE_REACH = 2;
constexpr double ARRIVAL_REACH = 2;

// Frames of its clips, counted from 0.
constexpr int FIRST_MOVING_FRAME = 3;
constexpr int LAST_MOVING_FRAME = 4;
constexpr int FIRST_HOP_FRAME = 11;
constexpr int TOP_OF_HOP_FRAME = 13;
constexpr int LANDING_FRAME = 15;

// How far below it the shadow lies: through the hop with which it wakes, and as it settles from the second frame on.
constexpr std::array HOP_SHADOW{7, 8, 9, 8, 5, 7};
constexpr std::array SETTLING_SHADOW{6, 5, 4};

}  // namespace

LivingRockEnemy::LivingRockEnemy(Level& level, double x, double y, int direction, bool blue)
    : Enemy(level, x, y, direction,
            {.sprite = blue ? SpriteKind::BlueLivingRockEnemySprite : SpriteKind::BrownLivingRockEnemySprite,
             .speed = 3.2,
             .shadow = BLOCK_SHADOW},
            {.walk = ROLL, .gameOver = GAME_OVER}),
      markedCell_(centreCell()) {
  setRules({
      {IS_INTRO_STATE, END_ACTION, IS_SLEEPING_STATE},
      {IS_SLEEPING_STATE, WAKE_UP_ACTION, IS_WAKING_UP_STATE},
      {IS_WAKING_UP_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, SLEEP_ACTION, IS_SLEEPING_STATE},
      {IS_WALKING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
  });
  onEntering(IS_SLEEPING_STATE, &LivingRockEnemy::sleepingAnimation);
  onEntering(IS_WAKING_UP_STATE, &LivingRockEnemy::wakingUpAnimation);

  play(WAKE_UP, TOP_OF_HOP_FRAME + 1);  // It drops into the level, to show that it is alive.
  mark(Tile::Solid);
}

void LivingRockEnemy::addTo(Fingerprint& print) const {
  Enemy::addTo(print);
  print.add(markedCell_.column, markedCell_.row, target_.x, target_.y);
  if (is(IS_WAKING_UP_STATE) || is(IS_WALKING_STATE)) addClipTo(print);
}

void LivingRockEnemy::stateStep() {
  if (is(IS_INTRO_STATE)) {
    moveShadow(FIRST_HOP_FRAME, HOP_SHADOW);
  } else if (is(IS_SLEEPING_STATE)) {
    sleep();
  } else if (is(IS_WAKING_UP_STATE)) {
    wakeUp();
  } else if (is(IS_WALKING_STATE)) {
    roll();
  } else {
    Enemy::stateStep();
    if (dead) mark(Tile::Free);
  }
}

// Its own cell never stops it, and goes with its centre.
void LivingRockEnemy::collisionDetection() {
  if (isBlocked(probeCell()) && probeCell() != markedCell_) {
    Enemy::collisionDetection();
  } else if (centreCell() != markedCell_) {
    mark(Tile::Free);
    markedCell_ = centreCell();
  }
}

void LivingRockEnemy::collisionResponse(Cell obstacle) {
  Enemy::collisionResponse(obstacle);
  if (!isTouchingIceBlock(position())) perform(SLEEP_ACTION);
}

void LivingRockEnemy::changeDirection(Direction direction) {
  Enemy::changeDirection(direction);
  updateNextTileToCheck();
}

// Unlike the others it keeps its facing.
void LivingRockEnemy::stuckAnimation() { play(ROLL); }

void LivingRockEnemy::sleepingAnimation() {
  stop();
  play(SLEEP);
}

void LivingRockEnemy::wakingUpAnimation() {
  play(WAKE_UP);
  updateNextTileToCheck();
}

void LivingRockEnemy::sleep() {
  timer_ = isTouchingIceBlock(position()) ? timer_ + 1 : 0;
  if (timer_ >= CHILL_TIME) perform(WAKE_UP_ACTION);
  moveShadow(1, SETTLING_SHADOW);
}

void LivingRockEnemy::wakeUp() {
  endWithClip();
  if (clip().frameIndex() == LANDING_FRAME) {
    level_.camera.shake(JOLT);
    const bool hasJustLanded = shadowShift_.y != HOP_SHADOW[LANDING_FRAME - FIRST_HOP_FRAME];
    if (hasJustLanded) SoundSystem.PlaySound("impactBig");
  }
  moveShadow(FIRST_HOP_FRAME, HOP_SHADOW);
}

// It lurches: only two frames of each turn of its clip carry it forward.
void LivingRockEnemy::roll() {
  if (clip().frameIndex() >= FIRST_MOVING_FRAME && clip().frameIndex() <= LAST_MOVING_FRAME) {
    walk();
  } else {
    stop();
    collisionDetection();
  }
  mark(Tile::Solid);

  // With ice at the target it rolls past, and then on until something stops it.
  if (isWithin(ARRIVAL_REACH, target_) && !isTouchingIceBlock(target_)) {
    placeAt(target_);
    perform(SLEEP_ACTION);
  }
}

void LivingRockEnemy::moveShadow(int firstFrame, std::span<const int> shifts) {
  const int step = clip().frameIndex() - firstFrame;
  if (step >= 0 && step < std::ssize(shifts)) shadowShift_.y = shifts[step];
}

void LivingRockEnemy::updateNextTileToCheck() { target_ = cornerOf(centreCell().neighbour(DIRECTION)); }

// Whether one-cell ice reaches a side of the box at `corner`. Ice that only meets a corner of it does not.
bool LivingRockEnemy::isTouchingIceBlock(Point corner) const {
  const Rect withSides{corner.x - ICE_REACH, corner.y, WIDTH + 2 * ICE_REACH, HEIGHT};
  const Rect withTopAndBottom{corner.x, corner.y - ICE_REACH, WIDTH, HEIGHT + 2 * ICE_REACH};
  return std::ranges::any_of(level_.blocksManager.blocks, [&](const auto& block) {
    const Rect box = tileBoxAt(block->position());
    return block->isSmallIce() && (box.intersects(withSides) || box.intersects(withTopAndBottom));
  });
}

void LivingRockEnemy::mark(Tile tile) { level_.levelData.setTileValueAt(markedCell_, tile); }

}  // namespace vormelind
