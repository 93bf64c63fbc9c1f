#include "solve/Search.h"

#include <algorithm>
#include <sstream>

#include "solve/Workers.h"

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
  // The first swipe is searched here, so that each process has several branches of its own to start from. Where the
  // play was not worth following even before it (a popsicle already lost, say), there is nothing to share.
  if (settings_.jobs > 1 && settings_.mostSwipes > 1 && !branches_.empty()) {
    expand(0);
    if (result_.perfect || result_.moments >= settings_.mostMoments) return;
    result_.swipesCovered = 1;
    seen_.moments() = result_.moments;
    if (!finish(1)) exploreInParallel(1);
    return;
  }
  exploreFrom(0);
}

void Search::exploreFrom(int index) {
  for (; result_.swipesCovered < settings_.mostSwipes; ++result_.swipesCovered) {
    const int layer = result_.swipesCovered;
    const int layerEnd = std::ssize(branches_);
    for (; index < layerEnd && !isStopped(layer); ++index) {
      if (!isOthers(index)) expand(index);
    }
    if (share_.jobs == 1) {
      if (index < layerEnd || result_.perfect || finish(index)) return;
      continue;
    }
    // The processes agree on what the layer came to before any goes on, so that none comes to a moment by more
    // swipes before another has come to it by fewer.
    SeenTable::Layer& shared = seen_.layer(layer);
    shared.branches += std::ssize(branches_) - layerEnd;
    if (result_.perfect) shared.isWon = true;
    seen_.meet();
    const bool isWon = shared.isWon;
    const bool isOut = seen_.moments() >= settings_.mostMoments;
    const bool isEmpty = shared.branches == 0;
    seen_.meet();
    if (isWon || isOut) return;
    if (isEmpty) {
      result_.isComplete = true;
      return;
    }
  }
}

bool Search::isStopped(int layer) {
  if (result_.perfect) return true;
  if (share_.jobs == 1) return result_.moments >= settings_.mostMoments;
  return seen_.layer(layer).isWon || seen_.moments() >= settings_.mostMoments;
}

bool Search::finish(int index) {
  result_.isComplete = !result_.perfect && index == std::ssize(branches_);
  return result_.isComplete || result_.perfect;
}

namespace {

// A solution or none, as a count of script lines and the script.
void write(std::ostream& out, const std::optional<Solution>& solution) {
  const std::string script = solution ? solution->script() : "";
  out << (solution ? std::ranges::count(script, '\n') : -1) << '\n' << script;
}

std::optional<Solution> read(std::istream& in) {
  long lines = 0;
  in >> lines;
  in.ignore();
  if (lines < 0) return std::nullopt;
  std::string script;
  for (std::string line; lines > 0 && std::getline(in, line); --lines) script += line + '\n';
  return Solution::fromScript(splitLines("a worker's answer", script));
}

bool isBetter(const std::optional<Solution>& found, const std::optional<Solution>& best) {
  return found && (!best || found->moves.size() < best->moves.size());
}

}  // namespace

void Search::exploreInParallel(int index) {
  const int layerEnd = std::ssize(branches_);
  const int jobs = settings_.jobs;
  const std::vector<std::string> answers = runInParallel(jobs, jobs, [&](int worker) {
    share_ = {index, layerEnd, worker, jobs};
    result_.moments = 0;
    exploreFrom(index);
    std::ostringstream answer;
    answer << result_.swipesCovered << ' ' << result_.isComplete << ' ' << result_.moments << '\n';
    write(answer, result_.exit);
    write(answer, result_.perfect);
    write(answer, result_.escape);
    return answer.str();
  });

  // Each process searched its part by the number of swipes, so the fewest of all is the least of theirs; and fewer
  // than that were searched to the end only if every process searched them.
  Result merged{.swipesCovered = settings_.mostSwipes, .isComplete = true, .moments = result_.moments};
  for (const std::string& text : answers) {
    std::istringstream answer(text);
    Result part;
    answer >> part.swipesCovered >> part.isComplete >> part.moments;
    part.exit = read(answer);
    part.perfect = read(answer);
    part.escape = read(answer);
    if (isBetter(part.exit, merged.exit)) merged.exit = part.exit;
    if (isBetter(part.perfect, merged.perfect)) merged.perfect = part.perfect;
    if (!merged.escape) merged.escape = part.escape;
    const int covered = part.perfect ? std::ssize(part.perfect->moves) - 1 : part.swipesCovered;
    merged.swipesCovered = std::min(merged.swipesCovered, covered);
    merged.isComplete = merged.isComplete && part.isComplete;
    merged.moments += part.moments;
  }
  // A perfect win of some process ends the search, but the others' parts need only be searched to one swipe fewer.
  if (merged.perfect && merged.swipesCovered < std::ssize(merged.perfect->moves) - 1) merged.perfect.reset();
  if (merged.perfect) merged.swipesCovered = std::ssize(merged.perfect->moves) - 1;
  merged.isComplete = merged.isComplete && !merged.perfect;
  result_ = merged;
}

bool Search::isOthers(int index) const {
  return index >= share_.first && index < share_.end && (index - share_.first) % share_.jobs != share_.worker;
}

void Search::expand(int index) {
  const Branch branch = branches_[index];
  goTo(index);
  for (int moment = 0; moment < branch.moments && !result_.perfect; ++moment) {
    sandbox_.waitUntil(branch.firstFrame + moment * settings_.timeStep);
    if (result_.exit && sandbox_.hasLostAPopsicle()) return;
    ++result_.moments;
    if (share_.jobs > 1) ++seen_.moments();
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
      if (!seen_.insert(print)) break;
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

// Branches come in the order in which they were found, so the next one mostly shares all but the last swipes of its
// way with the one before. What they share is returned to, not played again.
void Search::goTo(int index) {
  const Branch& branch = branches_[index];
  if (branch.parent == NO_PARENT) return sandbox_.restart();
  std::vector<int> chain;
  for (int link = branch.parent; link != NO_PARENT; link = branches_[link].parent) chain.push_back(link);
  std::ranges::reverse(chain);

  std::size_t kept = 0;
  while (kept < way_.size() && kept < chain.size() && way_[kept].branch == chain[kept]) ++kept;
  way_.resize(kept);
  if (way_.empty()) {
    sandbox_.restart();
    sandbox_.save(way_.emplace_back().start);
    kept = 1;
  }
  for (; kept < chain.size(); ++kept) {
    playFrom(way_.back(), branches_[chain[kept]].move);
    Waypoint& waypoint = way_.emplace_back();
    waypoint.branch = chain[kept];
    sandbox_.save(waypoint.start);
  }
  playFrom(way_.back(), branch.move);
}

void Search::playFrom(Waypoint& waypoint, const Move& move) {
  sandbox_.restore(waypoint.hasLater && waypoint.later.frame <= move.frame ? waypoint.later : waypoint.start);
  if (sandbox_.frame() < move.frame) {
    sandbox_.waitUntil(move.frame);
    sandbox_.save(waypoint.later);
    waypoint.hasLater = true;
  }
  sandbox_.play(move);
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
