/*
 * Plays a parsed script on a running Replay, line by line and in order. Each line that has words
 * becomes a Call, whose first word is looked up in a table of usage strings. A usage gives both
 * the command's name and the number of words to expect, and the lambda beside it reads the
 * arguments and drives the replay. A failure ends the script at once, tied to the line it came
 * from.
 */
#include "replay/Script.h"

#include <algorithm>

#include "replay/StateReport.h"
#include "replay/Swipe.h"

namespace vormelind {
namespace {

// A line of the script while it is being played.
struct Call {
  Replay& replay;
  std::ostream& out;
  const SourceLine& line;
  std::vector<std::string> words;

  // Word 0 is the command, so arguments count from 1. The index is not checked here, as play
  // compares the number of words first.
  int count(std::size_t index) const {
    const int number = line.integer(words[index]);
    if (number < 0) line.fail(words[index] + " is less than nothing");
    return number;
  }
  Point point() const { return {line.real(words[1]), line.real(words[2])}; }
  Cell cell() const { return {count(1), count(2)}; }
  int cells(std::size_t index) const {
    constexpr int LONGEST_SLIDE = 99;
    const int number = count(index);
    if (number < 1 || number > LONGEST_SLIDE) line.fail("a slide is 1 to " + std::to_string(LONGEST_SLIDE) + " cells");
    return number;
  }
  Direction direction(std::size_t index) const { return readDirection(line, words[index]); }
};

struct Command {
  std::string_view usage;
  void (*play)(const Call&);

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
  // Counts spaces, so the alternatives in a usage must be joined without any: the one for slide
  // has 4 spaces and 5 words.
  std::size_t wordCount() const { return std::ranges::count(usage, ' ') + 1; }
};

constexpr Command COMMANDS[] = {
    {"wait FRAMES", [](const Call& call) { call.replay.wait(call.count(1)); }},
    {"down X Y", [](const Call& call) { call.replay.down(call.point()); }},
    {"move X Y", [](const Call& call) { call.replay.move(call.point()); }},
    {"up", [](const Call& call) { call.replay.up(); }},
    {"tap X Y", [](const Call& call) { call.replay.tap(call.point()); }},
    {"slide COLUMN ROW left|right|up|down CELLS",
     [](const Call& call) { call.replay.slide(call.cell(), call.direction(3), call.cells(4)); }},
    {"background", [](const Call& call) { call.replay.main.deactivate(); }},
    {"foreground", [](const Call& call) { call.replay.main.activate(); }},
    {"shot FILE.png", [](const Call& call) { writeFile(call.words[1], encodePng(call.replay.shot())); }},
    {"state", [](const Call& call) { call.out << reportState(call.replay) << '\n'; }},
};

void play(const Call& call) {
  const auto* const command = std::ranges::find(COMMANDS, call.words[0], &Command::name);
  if (command == std::end(COMMANDS)) call.line.fail("there is no command '" + call.words[0] + "'");
  if (call.words.size() != command->wordCount()) call.line.fail(std::string("expected: ").append(command->usage));
  try {
    command->play(call);
  } catch (const SourceError&) {
    // Already names its line. Other errors, such as the one for a slide that begins off screen,
    // get theirs below.
    throw;
  } catch (const std::runtime_error& error) {
    call.line.fail(error.what());
  }
}

}  // namespace

void playScript(Replay& replay, std::span<const SourceLine> script, std::ostream& out) {
  for (const SourceLine& line : script) {
    const Call call{replay, out, line, line.words()};
    // A blank line has no first word for play to look up.
    if (!call.words.empty()) play(call);
  }
}

}  // namespace vormelind
