/*
 * Runs the hero through walking, punching, sleeping and waking, and through the two endings of a
 * level. Actions move him along the rules set in the constructor, each entry function starts the
 * animation of its state, and stateStep then does that state's work once an update. Punching and
 * waking end with their clips, while the endings count updates in timer_ until they report to the
 * level.
 */
#include "entities/Hero.h"

#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

// Passed to play as the sprite's frame numbers, so the order matters: PUNCH is 3 and DIE_IN_WATER
// is 9.
enum HeroAnimation { WALK = 2, PUNCH, SLEEP, WAKE_UP, WAVE, WIN, DIE, DIE_IN_WATER };

constexpr std::string_view HERO_NAME = "a";  // In front of everything else in his row.

constexpr int FIRST_SNORE = 20;
constexpr int SNORE_PERIOD = 40;
constexpr Point SNORE_OFFSET{24, -8};

// Frames of his clips, counted from 0.
constexpr int BLOW_FRAME = 3;
constexpr int BREAK_FRAME = 4;
constexpr int FALLEN_FRAME = 4;

// Updates since the level was decided.
constexpr int JINGLE_TIME = 1;
constexpr int FIRST_HOP_TIME = 15;
constexpr int SECOND_HOP_TIME = 30;
constexpr int WON_TIME = 36;
constexpr int THUD_TIME = 15;
constexpr int GAME_OVER_TIME = 30;

}  // namespace

Hero::Hero(Level& level, double x, double y, int direction)
    : Entity(level, x, y, direction, {.sprite = SpriteKind::HeroSprite, .speed = 1.5}), lastCountedCell_(centreCell()) {
  // The level can be completed only from walking, and no rule leads out of either ending, so the
  // first one reached stands.
  setRules({
      {IS_INTRO_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, STUCK_ACTION, IS_SLEEPING_STATE},
      {IS_SLEEPING_STATE, END_ACTION, IS_WAKING_UP_STATE},
      {IS_WAKING_UP_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, PUNCH_ACTION, IS_PUNCHING_STATE},
      {IS_PUNCHING_STATE, END_ACTION, IS_WALKING_STATE},
      {IS_WALKING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
      {IS_SLEEPING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
      {IS_WAKING_UP_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
      {IS_PUNCHING_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE},
      {IS_WALKING_STATE, LEVEL_COMPLETE_ACTION, IS_LEVEL_COMPLETE_STATE},
  });
  onEntering(IS_WALKING_STATE, &Hero::walkingAnimation);
  onEntering(IS_SLEEPING_STATE, &Hero::sleepingAnimation);
  onEntering(IS_WAKING_UP_STATE, &Hero::wakingUpAnimation);
  onEntering(IS_PUNCHING_STATE, &Hero::punchingAnimation);
  onEntering(IS_LEVEL_COMPLETE_STATE, &Hero::levelCompleteAnimation);
  onEntering(IS_GAME_OVER_STATE, &Hero::gameOverAnimation);

  entitySprite.name = std::string(HERO_NAME);
  play(WAVE);
}

void Hero::addTo(Fingerprint& print) const {
  Entity::addTo(print);
  if (is(IS_PUNCHING_STATE) || is(IS_WAKING_UP_STATE)) addClipTo(print);
}

void Hero::stateStep() {
  // Only one branch runs in an update, so a state entered during a step does its own work from the
  // next update on.
  if (is(IS_WALKING_STATE)) {
    walkAndCountSteps();
  } else if (is(IS_SLEEPING_STATE)) {
    sleep();
  } else if (is(IS_WAKING_UP_STATE)) {
    endWithClip();
  } else if (is(IS_PUNCHING_STATE)) {
    punch();
  } else if (is(IS_LEVEL_COMPLETE_STATE)) {
    cheer();
  } else if (is(IS_GAME_OVER_STATE)) {
    die();
  }
}

void Hero::collisionResponse(Cell obstacle) {
  if (tileAt(obstacle) == Tile::Crate) {
    // Fetched before the punch starts, because impactCrate and destroyCrate are given no cell. He
    // already stands flush against it with no velocity.
    level_.blocksManager.fetchCrateAt(obstacle);
    perform(PUNCH_ACTION);
  } else {
    Entity::collisionResponse(obstacle);
  }
}

bool Hero::canTurnTo(Direction direction) const {
  // A crate counts as a way: he turns to face it and punches it when he next walks, and one beside
  // him is enough to wake him.
  return Entity::canTurnTo(direction) || tileAt(centreCell().neighbour(direction)) == Tile::Crate;
}

void Hero::walkingAnimation() { play(WALK); }

void Hero::sleepingAnimation() {
  stopAndFacePlayer(SLEEP);
  updatesToSnore_ = FIRST_SNORE;
}

void Hero::wakingUpAnimation() {
  stopAndFacePlayer(WAKE_UP);
  level_.particlesManager.destroyZSleepParticles();
}

void Hero::punchingAnimation() {
  play(PUNCH);
  // The last punch left this at CrateBroken, and without the reset the next blow would never land.
  punch_ = Punch::WindingUp;
}

void Hero::levelCompleteAnimation() {
  stopAndFacePlayer(WIN);
  level_.soundHud.disablePause();
}

void Hero::gameOverAnimation() {
  SoundSystem.PlaySound("hurt");
  SoundSystem.StopMusic(true);
  stopAndFacePlayer(deathVariation_ == STRUCK ? DIE : DIE_IN_WATER);
  entitySprite.name = TOP_NAME;
  level_.soundHud.disablePause();
  level_.freezeLevel();
  level_.camera.shake();
}

void Hero::stopAndFacePlayer(int animation) {
  // update goes on adding the velocity in every state, so he would slide on if it were not
  // cleared. The turn comes before play because it carries the old animation over.
  stop();
  changeDirection(DOWN);
  play(animation);
}

void Hero::walkAndCountSteps() {
  walk();
  // A step is a change of the cell under his centre. The starting cell is not counted, nor is a
  // turn on the spot.
  if (centreCell() == lastCountedCell_) return;
  lastCountedCell_ = centreCell();
  Utils.AddStep();
}

void Hero::sleep() {
  if (hasWayOut()) perform(END_ACTION);
  // With the counter at 20 on entry, the first snore comes in the 20th update and the next 40
  // updates later.
  if (--updatesToSnore_ > 0) return;
  updatesToSnore_ = SNORE_PERIOD;
  level_.particlesManager.pushParticle(SpriteKind::ZSleepParticleSprite, xPos + SNORE_OFFSET.x, yPos + SNORE_OFFSET.y);
}

void Hero::punch() {
  // A frame may stay on show for several updates, so the stage makes sure that the blow and the
  // break happen once each.
  if (punch_ == Punch::WindingUp && clip().frameIndex() == BLOW_FRAME) {
    punch_ = Punch::Landed;
    SoundSystem.PlaySound("punch");
    level_.blocksManager.impactCrate();
  } else if (punch_ == Punch::Landed && clip().frameIndex() == BREAK_FRAME) {
    punch_ = Punch::CrateBroken;
    level_.camera.shake(JOLT);
    level_.blocksManager.destroyCrate();
  }
  endWithClip();
}

void Hero::cheer() {
  if (timer_ == JINGLE_TIME) SoundSystem.PlaySound("levelComplete");
  if (timer_ == FIRST_HOP_TIME || timer_ == SECOND_HOP_TIME) SoundSystem.PlaySound("impactSmall");
  // timer_ is 0 in the first update of this state and is raised after the test, so the level is
  // won in the 37th.
  if (timer_++ >= WON_TIME) level_.won();
}

void Hero::die() {
  if (deathVariation_ == STRUCK) {
    if (clip().frameIndex() >= FALLEN_FRAME) {
      entitySprite.name = std::string(SUNKEN_NAME);
      // The shadow moves up a pixel for each frame past the fall: frame 6 gives -2.
      shadowShift_.y = FALLEN_FRAME - clip().frameIndex();
    }
    if (timer_ == THUD_TIME) {
      SoundSystem.PlaySound("impactBig");
      level_.camera.shake(JOLT);
    }
  } else if (clip().isFinished()) {
    entitySprite.visible = false;
  }
  // Both kinds of death share the music and the timing from here on.
  if (timer_ == JINGLE_TIME) {
    SoundSystem.PlaySound("gameOver");
    SoundSystem.PlayMusic("splash");
  }
  if (timer_++ >= GAME_OVER_TIME) level_.gameOver();
}

}  // namespace vormelind
