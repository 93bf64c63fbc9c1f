// Brumo. He walks, punches the crates in his way, sleeps when he is boxed in, and ends the level one way or the other.
#pragma once

#include "entities/Entity.h"

namespace vormelind {

class Hero final : public Entity {
 public:
  static constexpr int RADIUS = 16;  // His reach for items.

  static constexpr State IS_PUNCHING_STATE{"IS_PUNCHING_STATE"};
  static constexpr State IS_LEVEL_COMPLETE_STATE{"IS_LEVEL_COMPLETE_STATE"};
  static constexpr Action PUNCH_ACTION{"PUNCH_ACTION"};
  static constexpr Action LEVEL_COMPLETE_ACTION{"LEVEL_COMPLETE_ACTION"};

  // Waving, until levelStart sends him off in `direction`.
  Hero(Level& level, double x, double y, int direction);

  void addTo(Fingerprint& print) const override;

  // He has reached the exit or met his end: what is left is his animation and then the level's outcome.
  bool hasEndedLevel() const { return is(IS_LEVEL_COMPLETE_STATE) || is(IS_GAME_OVER_STATE); }

 private:
  enum class Punch { WindingUp, Landed, CrateBroken };

  void stateStep() override;
  void collisionResponse(Cell obstacle) override;
  bool canTurnTo(Direction direction) const override;

  void walkingAnimation();
  void sleepingAnimation();
  void wakingUpAnimation();
  void punchingAnimation();
  void levelCompleteAnimation();
  void gameOverAnimation();
  void stopAndFacePlayer(int animation);

  void walkAndCountSteps();
  void sleep();
  void punch();
  void cheer();
  void die();

  Cell lastCountedCell_;
  Punch punch_ = Punch::WindingUp;
  int updatesToSnore_ = 0;
};

}  // namespace vormelind
