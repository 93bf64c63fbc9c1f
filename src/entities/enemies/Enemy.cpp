/*
 * Supplies the states that enemies have in common: walking, waiting while boxed in, and blinking
 * away after death. The constructor ties entry functions to these states, and stateStep does their
 * work.
 */
#include "entities/enemies/Enemy.h"

#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

// Updates since it was hurt.
constexpr int BLINK_TIME = 10;
constexpr int GONE_TIME = 30;

}  // namespace

Enemy::Enemy(Level& level, double x, double y, int direction, const Body& body, const Animations& animations)
    : Entity(level, x, y, direction, body), animations_(animations), originalName_(displayName("enemy_", position())) {
  // No rule here leads to IS_GAME_OVER_STATE. A kind that can die adds its own, and the entry
  // function below then serves it.
  setRules({
      {IS_INTRO_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, STUCK_ACTION, IS_STUCK_STATE},
      {IS_STUCK_STATE, END_ACTION, IS_WALKING_STATE},
  });
  onEntering(IS_WALKING_STATE, &Enemy::walkingAnimation);
  onEntering(IS_STUCK_STATE, &Enemy::stuckAnimation);
  onEntering(IS_GAME_OVER_STATE, &Enemy::gameOverAnimation);
  restoreName();
}

void Enemy::checkHeroCollision(Hero& hero) const {
  if (getEntityAABB().intersects(hero.getEntityAABB()) && isDangerous()) hero.hurt();
}

void Enemy::stateStep() {
  if (is(IS_WALKING_STATE)) {
    walk();
  } else if (is(IS_STUCK_STATE)) {
    // It sets off in the facing that stuckAnimation left, and walk turns it if that way is
    // blocked.
    if (hasWayOut()) perform(END_ACTION);
  } else if (is(IS_GAME_OVER_STATE)) {
    blinkAway();
  }
}

void Enemy::walkingAnimation() { play(animations_.walk); }

void Enemy::stuckAnimation() {
  changeDirection(DOWN);
  play(animations_.stuck);
}

void Enemy::gameOverAnimation() {
  SoundSystem.PlaySound("hurtEnemy");
  // blinkAway never sets the velocity, so without this the body would drift on.
  stop();
  changeDirection(DOWN);
  play(animations_.gameOver);
  if (level_.camera.isInsideScreen(getAABB())) level_.camera.shake(JOLT);
}

void Enemy::blinkAway() {
  // Visibility flips in each update from the 10th to the 30th, and the 30th sets `dead`.
  if (++timer_ >= BLINK_TIME) entitySprite.visible = !entitySprite.visible;
  dead = timer_ >= GONE_TIME;
}

}  // namespace vormelind
