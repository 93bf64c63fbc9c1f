// What the enemies share. Unless its kind says otherwise, an enemy walks, waits while it is boxed in, eats the
// popsicles that it meets and kills Brumo at a touch.
#pragma once

#include "entities/Entity.h"

namespace vormelind {

class Hero;

class Enemy : public Entity {
 public:
  static constexpr int RADIUS = 12;  // Its reach for items.

  static constexpr State IS_STUCK_STATE{"IS_STUCK_STATE"};

  // Its death has run its course, and the roster is to remove it.
  bool dead = false;

  // Hurts the hero if the two touch while this enemy is dangerous.
  void checkHeroCollision(Hero& hero) const;
  // Whether it eats an item within its reach just now.
  virtual bool canCollectItem() const { return true; }

 protected:
  static constexpr Shadow ROUND_SHADOW{{"entityRoundShadow", "entityRoundShadow", "entityRoundShadow"}, {0, 6}};

  // The numbers that a kind's sprite gives to the animations of the shared states.
  struct Animations {
    int walk = 1;
    int stuck = 1;
    int gameOver = 0;  // None, for a kind that cannot die.
  };

  // It knows the way from its intro to walking, and from there to being stuck and back. Its kind adds the rest.
  Enemy(Level& level, double x, double y, int direction, const Body& body, const Animations& animations);

  // Walks, waits for a way out, or blinks away.
  void stateStep() override;
  virtual bool isDangerous() const { return true; }

  // What it does on being boxed in, which is also how most kinds wait for the level to start.
  virtual void stuckAnimation();

  // Takes back its own place in the depth order, which it gives up while in the air or under water.
  void restoreName() { entitySprite.name = originalName_; }

 private:
  void walkingAnimation();
  void gameOverAnimation();
  void blinkAway();

  Animations animations_;
  std::string originalName_;
};

}  // namespace vormelind
