// The purple squid dives into any ice hole that it walks onto, and comes up out of the nearest other one.
#pragma once

#include "entities/enemies/Enemy.h"

namespace vormelind {

class IceHoleCollision;

class PurpleSquidEnemy final : public Enemy {
 public:
  static constexpr State IS_DIVE_IN_STATE{"IS_DIVE_IN_STATE"};  // Lasts until it comes up again.
  static constexpr State IS_DIVE_OUT_STATE{"IS_DIVE_OUT_STATE"};
  static constexpr Action DIVE_IN_ACTION{"DIVE_IN_ACTION"};

  PurpleSquidEnemy(Level& level, double x, double y, int direction);

  // Called by `hole` in every update in which the squid is on it. The hole that it has just left does not take it.
  void diveIn(const IceHoleCollision& hole);

  // Under water it holds up no slide.
  bool isIntersectingArea(const Rect& area) override { return !isUnderWater_ && Enemy::isIntersectingArea(area); }
  void addTo(Fingerprint& print) const override;

 private:
  static constexpr Shadow GLACIER_SHADOW{{"entityRoundShadow3", "entityRoundShadow3", "entityRoundShadow3"},
                                         ROUND_SHADOW.offset};

  void stateStep() override;
  bool isDangerous() const override { return !isDiving(); }
  bool isDiving() const { return is(IS_DIVE_IN_STATE) || is(IS_DIVE_OUT_STATE); }

  void diveInAnimation();
  void diveOutAnimation();

  void dive();
  // Moves to the hole out of which it will come up. False if every hole is covered.
  bool findCloserIceHole();
  void sitIn(const IceHoleCollision& hole);
  bool isOpen(const IceHoleCollision& hole) const;

  const IceHoleCollision* currentIceHole_ = nullptr;  // The one that it is in, or has not yet walked away from.
  bool isUnderWater_ = false;
};

}  // namespace vormelind
