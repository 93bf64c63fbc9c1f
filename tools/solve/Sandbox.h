// A real level that is played without being drawn, and whose moments can be kept and returned to.
#pragma once

#include "display/Scheduler.h"
#include "levels/Level.h"
#include "replay/Solution.h"
#include "solve/Arena.h"
#include "utils/Random.h"

namespace vormelind {

// It holds a Replay, so no other may live beside it.
class Sandbox {
 public:
  // All that play changes: the level's heap, the services that it writes to, and chance.
  struct Moment {
    arena::Image heap;
    SharedSettings utils;
    AnimationScheduler scheduler;
    RandomSource random;
    int frame = 0;
  };

  // At the first frame of the level and layout of `options`.
  explicit Sandbox(const ReplayOptions& options);

  void save(Moment& moment) const;
  void restore(const Moment& moment);
  void restart() { restore(start_); }

  int frame() const { return frame_; }
  // Plays up to that frame, or until Brumo has reached the exit or his end.
  void waitUntil(int frame);
  // Waits for the move's frame and swipes. A swipe that would begin off screen is left out.
  void play(const Move& move);
  // Plays until nothing slides any more.
  void settle();

  // One swipe for each other place that a line on screen can be slid to just now.
  std::vector<Move> possibleMoves();
  // The same, a list for each line, or for each block of lines that big ice ties together.
  std::vector<std::vector<Move>> possibleMovesByLine();
  std::uint64_t fingerprint(int grain) const;

  bool isAtExit() const { return level_->hero.is(Hero::IS_LEVEL_COMPLETE_STATE); }
  bool isDead() const { return level_->hero.is(Hero::IS_GAME_OVER_STATE); }
  bool isOver() const { return isAtExit() || isDead(); }
  bool hasEveryPopsicle() const { return Utils.PlayerPopsiclesDisplay == Utils.PlayerPopsiclesToGet; }
  bool isPerfectWin() const { return isAtExit() && hasEveryPopsicle(); }
  // Whether an enemy has eaten one.
  bool hasLostAPopsicle() const;
  bool hasAWalkerLeftTheGrid() const;
  const Hero& hero() const { return level_->hero; }

 private:
  struct Line {
    Cell first;
    Axis axis;
  };

  void step();
  void addMoves(const Line& line, const Slide& slide, std::vector<Move>& moves) const;
  void addMove(const Line& line, int length, int shift, std::vector<Move>& moves) const;

  Replay services_;
  std::unique_ptr<Level> level_;
  std::vector<Line> lines_;
  int frame_ = 0;
  Moment start_;
};

}  // namespace vormelind
