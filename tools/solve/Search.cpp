#include "solve/Search.h"

#include <algorithm>

namespace vormelind {
namespace {

// If nothing has changed in this many frames, nothing will.
constexpr int STANDSTILL = 60;

}  // namespace

Search::Result Search::run(Sandbox& sandbox, const Settings& settings) {
  Search search(sandbox, settings);
  search.explore();
  return search.result_;
}

void Search::explore() {
  sandbox_.restart();
  sandbox_.waitUntil(settings_.firstFrame);
  follow({});
  for (int index = 0; result_.swipesCovered < settings_.mostSwipes; ++result_.swipesCovered) {
    for (const int layerEnd = std::ssize(branches_); index < layerEnd; ++index) {
      if (result_.perfect || result_.moments >= settings_.mostMoments) return;
      expand(index);
    }
    result_.isComplete = !result_.perfect && index == std::ssize(branches_);
    if (result_.isComplete || result_.perfect) return;
  }
}

void Search::expand(int index) {
  const Branch branch = branches_[index];
  goTo(index);
  for (int moment = 0; moment < branch.moments && !result_.perfect; ++moment) {
    sandbox_.waitUntil(branch.firstFrame + moment * settings_.timeStep);
    if (result_.exit && sandbox_.hasLostAPopsicle()) return;
    ++result_.moments;
    const std::vector<Move> moves = sandbox_.possibleMoves();
    if (!moves.empty()) sandbox_.save(beforeMove_);
    for (const Move& move : moves) {
      if (!result_.perfect) tryMove(index, move);
      sandbox_.restore(beforeMove_);
    }
  }
}

void Search::tryMove(int parent, Move move) {
  if (settings_.isForAPerson) {
    move.frame += Solution::SLACK;
    if (!forgivesMistiming(move)) return;
  } else {
    sandbox_.play(move);
    sandbox_.settle();
  }
  follow({parent, move});
}

// Leaves the sandbox after the move, at a time when even a late one has settled.
bool Search::forgivesMistiming(const Move& move) {
  sandbox_.play(move);
  sandbox_.settle();
  const int settled = std::max(sandbox_.frame() + Solution::SLACK, move.endFrame() + Solution::LEAST_PAUSE);
  sandbox_.waitUntil(settled);
  const std::uint64_t outcome = sandbox_.fingerprint(settings_.timeStep);
  if (sandbox_.isDead() || seen_.contains(outcome)) return false;

  for (const int error : {-Solution::SLACK, Solution::SLACK, 0}) {
    Move mistimed = move;
    mistimed.frame += error;
    sandbox_.restore(beforeMove_);
    sandbox_.play(mistimed);
    sandbox_.waitUntil(settled);
    if (sandbox_.fingerprint(settings_.timeStep) != outcome) return false;
  }
  return true;
}

// Waits, from just after the branch's swipe, until the play has ended or come to something that is known.
void Search::follow(Branch branch) {
  branch.firstFrame = sandbox_.frame();
  std::uint64_t previous = 0;
  for (int changedAt = 0, moment = 0; isWorthFollowing(branch); ++moment) {
    const std::uint64_t print = sandbox_.fingerprint(settings_.timeStep);
    if (print != previous) {
      if (!seen_.insert(print).second) break;
      previous = print;
      changedAt = sandbox_.frame();
      branch.moments = moment + 1;
    } else if (sandbox_.frame() - changedAt >= STANDSTILL) {
      break;
    }
    sandbox_.waitUntil(sandbox_.frame() + settings_.timeStep);
  }
  if (branch.moments > 0) branches_.push_back(branch);
}

// Also notes how the play has ended, if it has.
bool Search::isWorthFollowing(const Branch& branch) {
  if (settings_.isForAPerson && Utils.PlayerSteps > Solution::MOST_STEPS) return false;
  if (sandbox_.hasAWalkerLeftTheGrid()) {
    if (!result_.escape) result_.escape = solutionUpTo(branch);
    return false;
  }
  if (!sandbox_.isOver()) return (settings_.wantsExit && !result_.exit) || !sandbox_.hasLostAPopsicle();

  if (sandbox_.isAtExit() && !result_.exit) result_.exit = solutionUpTo(branch);
  if (sandbox_.isPerfectWin()) {
    Solution solution = solutionUpTo(branch);
    if (settings_.accepts(solution)) result_.perfect = solution;
  }
  return false;
}

// Brothers are expanded one after another, so the way to their parent is played only once.
void Search::goTo(int index) {
  const Branch& branch = branches_[index];
  if (branch.parent == NO_PARENT) return sandbox_.restart();
  if (branch.parent == savedParent_) {
    sandbox_.restore(parentsStart_);
  } else {
    sandbox_.restart();
    for (const Move& move : solutionUpTo(branches_[branch.parent]).moves) sandbox_.play(move);
    sandbox_.save(parentsStart_);
    savedParent_ = branch.parent;
  }
  sandbox_.play(branch.move);
}

Solution Search::solutionUpTo(const Branch& branch) const {
  Solution solution{.endFrame = sandbox_.frame()};
  for (const Branch* link = &branch; link->parent != NO_PARENT; link = &branches_[link->parent]) {
    solution.moves.push_back(link->move);
  }
  std::ranges::reverse(solution.moves);
  return solution;
}

}  // namespace vormelind
