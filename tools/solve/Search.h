// A breadth-first search by the number of swipes, in which waiting is free.
#pragma once

#include <functional>
#include <optional>

#include "solve/Sandbox.h"
#include "solve/SeenTable.h"

namespace vormelind {

class Search {
 public:
  struct Settings {
    int timeStep = 12;  // A swipe is tried this often, and moments closer than this may be taken for one.
    int mostSwipes = 8;
    int mostMoments = 200'000;       // At which to try swipes.
    std::size_t mostSeen = 1 << 24;  // Fingerprints that the table of seen moments has room for.
    int firstFrame = Level::INTRO_FRAMES;
    int jobs = 1;           // Processes among which the branches after the first swipe are shared.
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

  Search(Sandbox& sandbox, const Settings& settings)
      : sandbox_(sandbox), settings_(settings), seen_(settings.mostSeen, settings.jobs) {}

  void explore();
  // Expands the layers from `index` on, by the number of swipes.
  void exploreFrom(int index);
  // Whether the search is over after the layer that ended before `index`; if so, notes whether it was complete.
  bool finish(int index);
  // Shares out the layer that begins at `index` among processes, each of which searches on from its part.
  void exploreInParallel(int index);
  // Whether the branch is in a part of the layer that another process searches.
  bool isOthers(int index) const;
  // Whether the search is to stop in the middle of the layer.
  bool isStopped(int layer);
  void expand(int index);
  void tryMove(int parent, Move move);
  bool forgivesMistiming(const Move& move);
  void follow(Branch branch);
  bool isWorthFollowing(const Branch& branch);
  void goTo(int index);
  struct Waypoint;
  // Plays the move from the waypoint, from the latest moment kept there that is not past the move.
  void playFrom(Waypoint& waypoint, const Move& move);
  Solution solutionUpTo(const Branch& branch) const;

  Sandbox& sandbox_;
  const Settings& settings_;
  std::vector<Branch> branches_;  // In the order of their swipe counts.
  SeenTable seen_;
  Sandbox::Moment beforeMove_;
  // The starts of the branches on the way to the last one expanded, from the first; each also keeps the moment
  // at which its last child was swiped, since its children are swiped in the order of time.
  struct Waypoint {
    int branch = 0;
    Sandbox::Moment start;
    Sandbox::Moment later;
    bool hasLater = false;
  };
  std::vector<Waypoint> way_;
  struct Share {
    int first = 0;
    int end = 0;  // The branches in between are dealt out in turn.
    int worker = 0;
    int jobs = 1;
  } share_;
  Result result_;
};

}  // namespace vormelind
