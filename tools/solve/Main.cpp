// vormelind-solve: a designer's tool that searches a level for its shortest solutions. What it prints is a script.
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "platform/ScreenSize.h"
#include "solve/RandomPlayer.h"
#include "solve/Search.h"
#include "solve/Timing.h"
#include "solve/Workers.h"

namespace vormelind {
namespace {

constexpr int MIXES = 200;
// Each one costs up to two real games, one at each width.
constexpr int MIXES_IN_THE_WHOLE_GAME = 16;

void printMoves(Sandbox& sandbox, const Solution& solution) {
  // The '#' keeps the line a remark, as the whole output is to be a script.
  for (const std::string& line : describeTiming(sandbox, solution)) std::cout << "#   " << line << '\n';
}

// Shows what the level does by itself in two minutes. The time printed comes from the sandbox's
// own frame, not from FRAMES; it leaves out the intro and is rounded down to whole seconds.
void reportWaiting(Sandbox& sandbox) {
  constexpr int FRAMES = 120 * FRAMES_PER_SECOND;
  sandbox.restart();
  sandbox.waitUntil(FRAMES);
  std::cout << "# untouched: Brumo "
            << (sandbox.isDead()     ? "DIES"
                : sandbox.isAtExit() ? "WINS"
                                     : "is still about")
            << " after " << (sandbox.frame() - Level::INTRO_FRAMES) / FRAMES_PER_SECOND << " s of play"
            << (sandbox.hasLostAPopsicle() ? ", and a popsicle is eaten\n" : "\n");
}

// A missing way means one of two things: if the search was complete there is none, and otherwise
// only that none was found with up to swipesCovered swipes.
void reportGoal(Sandbox& sandbox, const char* goal, const std::optional<Solution>& way, const Search::Result& result) {
  std::cout << "# " << goal << ": ";
  if (way) {
    std::cout << way->moves.size() << " swipes, and the search for fewer was exhaustive\n";
    printMoves(sandbox, *way);
  } else if (result.isComplete) {
    std::cout << "no way at all, and the search was exhaustive\n";
  } else {
    std::cout << "more than " << result.swipesCovered << " swipes; the search was not exhaustive beyond that\n";
  }
}

// Returns only the way with every popsicle, empty if none was found; the exit and the escape are
// just printed.
std::optional<Solution> findShortest(Sandbox& sandbox, const Search::Settings& settings) {
  const Search::Result result = Search::run(sandbox, settings);
  std::cout << "# tried swipes at " << result.moments << " moments, " << settings.timeStep << " frames apart\n";
  reportGoal(sandbox, "exit", result.exit, result);
  reportGoal(sandbox, "every popsicle", result.perfect, result);
  if (result.escape) {
    std::cout << "# A WALKER LEAVES THE GRID by frame " << result.escape->endFrame << '\n';
    printMoves(sandbox, *result.escape);
  }
  return result.perfect;
}

// The draft will do if its timing can be eased. Otherwise it takes a search of its own.
std::optional<Solution> findPlayable(Sandbox& sandbox, Search::Settings settings, std::optional<Solution> draft) {
  // This works on the function's own copy of the draft, so the caller gets the result only through
  // the return value.
  if (draft && easeTiming(sandbox, *draft, MIXES)) return draft;
  settings.firstFrame = FIRST_FRAME_FOR_A_PERSON;
  // Only the way with every popsicle is used below, so the search need not look for the exit
  // alone.
  settings.wantsExit = false;
  settings.isForAPerson = true;
  settings.accepts = [&](Solution& solution) { return easeTiming(sandbox, solution, MIXES); };
  return Search::run(sandbox, settings).perfect;
}

// The defaults here are what the help shows and what holds when an option is not given. The screen
// size and the layout arrive as text and are set in main only after parsing.
struct Request {
  ReplayOptions game{.level = 2};
  Search::Settings search;
  std::string draft;
  std::string output;
  std::string check;
  int randomGames = 0;
  std::uint64_t seed = 1;
  int jobs = DEFAULT_JOBS;
};

struct Shape {
  const char* name;
  Size size;
};

constexpr Shape SHAPES[] = {{"narrow", ReplayOptions::NARROW}, {"wide", ReplayOptions::WIDE}};

// Prints what the check found on each shape, with a line for each fault. True if there was none.
bool reportCheck(const Request& request) {
  const Solution solution = Solution::fromScript(readLines(request.check));
  bool passes = true;
  for (const Shape& shape : SHAPES) {
    ReplayOptions options = request.game;
    // Overrides the size from the command line, so --size has no say in a check.
    options.size = shape.size;
    const SolutionCheck check = checkSolution(solution, options, true);
    for (const std::string& fault : check.faults) std::cout << shape.name << ": " << fault << '\n';
    std::cout << "# check, " << shape.name << ": " << check.faults.size() << " faults; each swipe wins when "
              << Solution::SLACK << " frames off: " << (check.isSteady ? "yes" : "no");
    if (check.leastLead) std::cout << "; least lead: " << *check.leastLead << " frames";
    std::cout << '\n';
    // Keeps an earlier failure while both shapes are still checked, so one run shows the faults of
    // both.
    passes = passes && check.faults.empty();
  }
  return passes;
}

// The games are cut into one run for each process.
void reportRandomPlay(const Request& request) {
  for (const Shape& shape : SHAPES) {
    ReplayOptions options = request.game;
    options.size = shape.size;
    Sandbox sandbox(options);
    const int games = request.randomGames;
    const int runs = std::min(request.jobs, games);
    const std::vector<std::string> answers = runInParallel(runs, runs, [&](int run) {
      // Neighbouring runs share a bound, so rounding loses no game: 10 games in 3 runs are cut at
      // 0, 3, 6 and 10.
      const RandomPlay play = playAtRandom(sandbox, request.seed, run * games / runs, (run + 1) * games / runs);
      // A run works in a process of its own, so its counts travel back as text and are read again
      // below.
      return std::to_string(play.games) + ' ' + std::to_string(play.exits) + ' ' + std::to_string(play.perfectWins);
    });
    RandomPlay sum;
    for (const std::string& answer : answers) {
      RandomPlay part;
      std::istringstream(answer) >> part.games >> part.exits >> part.perfectWins;
      sum += part;
    }
    std::cout << "# random player, " << shape.name << ": exit in " << sum.exits << " of " << sum.games
              << " games, every popsicle in " << sum.perfectWins << " of " << sum.games << '\n';
  }
}

std::optional<Solution> solve(const Request& request) {
  Sandbox sandbox(request.game);
  reportWaiting(sandbox);
  std::optional<Solution> solution =
      request.draft.empty() ? findShortest(sandbox, request.search) : Solution::fromScript(readLines(request.draft));
  // A draft is allowed only with an output file, so it goes on to findPlayable; without an output
  // the shortest way is the answer.
  if (!solution || request.output.empty()) return solution;

  solution = findPlayable(sandbox, request.search, solution);
  // Throws, so that an empty result of solve means only that the first search found no way with
  // every popsicle.
  if (!solution) throw std::runtime_error("found no solution that a person could play");
  std::cout << "# for a person: " << solution->moves.size() << " swipes\n";
  printMoves(sandbox, *solution);
  return solution;
}

}  // namespace
}  // namespace vormelind

int main(int argc, char** argv) {
  using namespace vormelind;
  CLI::App app("Searches a level of Vormelind for the fewest swipes to its exit, and to its exit with every popsicle.");
  // Applies to options added after it, so it must come first for the help to show their defaults.
  app.option_defaults()->always_capture_default();
  Request request;
  std::string size = "960x640";
  std::string layout;
  app.add_option("--level", request.game.level, "The level, which sets the camera")->check(CLI::Range(1, LEVEL_COUNT));
  app.add_option("--layout", layout, "A layout file to play in place of the level's own");
  app.add_option("--size", size, "The device's screen")->type_name("WxH");
  app.add_option("--step", request.search.timeStep, "The frames between two tries of a swipe")
      ->check(CLI::Range(1, 60));
  app.add_option("--swipes", request.search.mostSwipes, "Give up beyond this many swipes");
  app.add_option("--moments", request.search.mostMoments, "Give up after trying swipes at this many moments");
  auto* const output =
      app.add_option("--replay", request.output, "Also find a solution for a person, and write it here");
  app.add_option("--draft", request.draft, "Begin that from this script, and skip the first search")->needs(output);
  auto* const random = app.add_option("--random-games", request.randomGames,
                                      "Only play this many games at random on each shape, and count their wins")
                           ->check(CLI::PositiveNumber);
  app.add_option("--seed", request.seed, "Of the random games")->needs(random);
  app.add_option("--check", request.check,
                 "Only check this kept solution on both shapes, print a line for each fault, and fail if there is one")
      ->type_name("FILE");
  app.add_option("--jobs", request.jobs, "Processes to share the work among")->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  // The size, the layout and the scripts are read inside, so that their errors take the same path
  // as those of the search.
  return reportingErrors([&] {
    request.game.size = parseScreenSize(size);
    request.search.jobs = request.jobs;
    // Loaded once and kept in the request, so that all plays get the same layout, even when it is
    // the level's own.
    request.game.layout = layout.empty() ? loadLayout(request.game.level) : parseLayout(layout, readFile(layout));
    // Random games and the check each end the run here, before any solving; if both are asked for,
    // only the games are played.
    if (request.randomGames > 0) {
      reportRandomPlay(request);
      return 0;
    }
    if (!request.check.empty()) return reportCheck(request) ? 0 : 1;
    std::optional<Solution> solution = solve(request);
    if (!solution) return 1;
    if (request.output.empty()) {
      // Lets a script that is only printed run on past its end. One for the file keeps its
      // endFrame, the deadline that the checks below play it against.
      solution->endFrame += CHEERING_FRAMES;
    } else {
      // Judges the sandbox's answer by the real game. The file is written only after this and the
      // checks on both shapes, so a failure leaves an earlier file as it was.
      const std::string fault = findFaultForAPerson(*solution, request.game, MIXES_IN_THE_WHOLE_GAME);
      if (!fault.empty()) throw std::runtime_error("in the whole game " + fault);
      for (const Shape& shape : SHAPES) {
        ReplayOptions options = request.game;
        options.size = shape.size;
        const SolutionCheck check = checkSolution(*solution, options, false);
        if (!check.faults.empty()) {
          throw std::runtime_error(std::string("on the ") + shape.name + " screen " + check.faults.front() + ":\n" +
                                   solution->script());
        }
      }
      writeFile(request.output, solution->script());
    }
    std::cout << solution->script();
    return 0;
  });
}
