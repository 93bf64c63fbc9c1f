/*
 * Moves the mole round a loop of digging in, tunnelling, coming up and standing. The tunnelling is
 * the base class's walk, and an obstacle ends it; digging in and coming up end with their clips,
 * and standing ends by `timer_`. The intro state joins the loop at digging in. Dirt and fidgeting
 * draw on random numbers and change only what is seen.
 */
#include "entities/enemies/MoleEnemy.h"

#include "levels/Level.h"
#include "services/SoundSystem.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

enum MoleAnimation { TUNNEL = 1, EMERGE, STAND, DIG_IN, GAME_OVER };

constexpr int STANDING_TIME = 30;
constexpr double LONGEST_FIDGET_PAUSE = 0.5;  // Seconds.

constexpr int LAST_DIRTY_FRAME = 6;
// In updates: after one piece of dirt the next follows 3 to 7 later.
constexpr int SHORTEST_DIRT_PAUSE = 3;
constexpr int DIRT_PAUSE_SPREAD = 5;
constexpr int DRAWS_FOR_ANOTHER_PIECE = 10;

}  // namespace

MoleEnemy::MoleEnemy(Level& level, double x, double y, int direction)
    : Enemy(level, x, y, direction, {.sprite = SpriteKind::MoleEnemySprite, .speed = 2, .shadow = ROUND_SHADOW},
            {.walk = TUNNEL, .stuck = TUNNEL, .gameOver = GAME_OVER}) {
  setRules({
      {IS_INTRO_STATE, END_ACTION, IS_SUBMERGING_STATE},
      {IS_SUBMERGING_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, END_ACTION, IS_EMERGING_STATE},
      {IS_EMERGING_STATE, END_ACTION, IS_STANDING_STATE},
      {IS_STANDING_STATE, END_ACTION, IS_SUBMERGING_STATE},
      {IS_STANDING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
  });
  onEntering(IS_SUBMERGING_STATE, &MoleEnemy::submergingAnimation);
  onEntering(IS_EMERGING_STATE, &MoleEnemy::emergingAnimation);
  onEntering(IS_STANDING_STATE, &MoleEnemy::standingAnimation);

  shadowImage.visible = false;
  // The base constructor had run before the hooks above were registered, so the first picture has
  // to be set by hand.
  standingAnimation();
}

void MoleEnemy::addTo(Fingerprint& print) const {
  Enemy::addTo(print);
  // In these two states the clip decides when the state ends, so its progress counts; while the
  // mole stands, `timer_` does that and the clip merely fidgets.
  if (is(IS_SUBMERGING_STATE) || is(IS_EMERGING_STATE)) addClipTo(print);
}

void MoleEnemy::stateStep() {
  if (is(IS_INTRO_STATE)) {
    fidget();
  } else if (is(IS_STANDING_STATE)) {
    fidget();
    if (++timer_ >= STANDING_TIME) perform(END_ACTION);
  } else if (is(IS_SUBMERGING_STATE)) {
    if (--updatesToDirt_ <= 0 && clip().frameIndex() <= LAST_DIRTY_FRAME) throwDirt();
    endWithClip();
  } else if (is(IS_EMERGING_STATE)) {
    endWithClip();
  } else {
    Enemy::stateStep();
  }
}

// It comes up where it has turned. Boxed in, it stays below.
void MoleEnemy::collisionResponse(Cell obstacle) {
  // Must come first: it settles whether the mole turns or is stuck, which the next line asks.
  Enemy::collisionResponse(obstacle);
  if (!is(IS_STUCK_STATE)) perform(END_ACTION);
}

void MoleEnemy::emergingAnimation() {
  play(EMERGE);
  level_.particlesManager.createDirtAt(centre().x, centre().y);
  SoundSystem.PlaySound("eat");
}

void MoleEnemy::standingAnimation() { play(STAND); }

void MoleEnemy::submergingAnimation() {
  play(DIG_IN);
  // Has no shortest pause, unlike throwDirt(), so the first piece can fly in the very first update
  // of the dig.
  updatesToDirt_ = Random.Below(DIRT_PAUSE_SPREAD);
}

void MoleEnemy::fidget() {
  if (!clip().isFinished()) return;
  // Each round of the clip gets a new pause, so that standing moles fall out of step; a draw of
  // 0.6 gives 0.3 seconds.
  clip().setFrameTime(0, Random.Next() * LONGEST_FIDGET_PAUSE);
  clip().playFromFrame(1);
}

void MoleEnemy::throwDirt() {
  updatesToDirt_ = Random.Below(DIRT_PAUSE_SPREAD) + SHORTEST_DIRT_PAUSE;
  int piece = lastParticleIndex_;
  // Draws again while the piece is the same as last time, but only ten times, so that the loop is
  // sure to end. At the first throw the last piece is -1, and any draw will do.
  for (int draw = 0; draw < DRAWS_FOR_ANOTHER_PIECE && piece == lastParticleIndex_; ++draw) {
    piece = Random.Below(ParticlesManager::DEBRIS_PIECES);
  }
  lastParticleIndex_ = piece;
  level_.particlesManager.createDirtAt(centre().x, centre().y, piece);
}

}  // namespace vormelind
