// A breadth-first search by the number of swipes, in which waiting is free.
#pragma once

#include <functional>
#include <optional>
#include <unordered_set>

#include "solve/Sandbox.h"

namespace vormelind {

class Search {
 public:
  struct Settings {
    int timeStep = 12;  // A swipe is tried this often, and moments closer than this may be taken for one.
    int mostSwipes = 8;
    int mostMoments = 200'000;  // At which to try swipes.
    int firstFrame = Level::INTRO_FRAMES;
    bool wantsExit = true;  // Whether a way to the exit that leaves popsicles behind is of any interest.
    // Takes only those swipes that come to the same when they are mistimed, and keeps the steps within bounds.
    bool isForAPerson = false;
    // Has the last word on each perfect win. It may change the solution, and play in the sandbox.
    std::function<bool(Solution&)> accepts = [](Solution& /*solution*/) { return true; };
  };

  struct Result {
    std::optional<Solution> exit;
    std::optional<Solution> perfect;
    std::optional<Solution> escape;  // Lets a walker out of the grid.
    int swipesCovered = 0;           // Every way with no more swipes than this has been tried.
    bool isComplete = false;         // Every way at all has been.
    int moments = 0;
  };

  static Result run(Sandbox& sandbox, const Settings& settings);

 private:
  static constexpr int NO_PARENT = -1;

  // What follows a swipe if nothing more is touched, for as long as that is new.
  struct Branch {
    int parent = NO_PARENT;
    Move move;
    int firstFrame = 0;
    int moments = 0;  // One every time step.
  };

  Search(Sandbox& sandbox, const Settings& settings) : sandbox_(sandbox), settings_(settings) {}

  void explore();
  void expand(int index);
  void tryMove(int parent, Move move);
  bool forgivesMistiming(const Move& move);
  void follow(Branch branch);
  bool isWorthFollowing(const Branch& branch);
  void goTo(int index);
  Solution solutionUpTo(const Branch& branch) const;

  Sandbox& sandbox_;
  const Settings& settings_;
  std::vector<Branch> branches_;  // In the order of their swipe counts.
  std::unordered_set<std::uint64_t> seen_;
  Sandbox::Moment beforeMove_;
  Sandbox::Moment parentsStart_;
  int savedParent_ = NO_PARENT;
  Result result_;
};

}  // namespace vormelind
