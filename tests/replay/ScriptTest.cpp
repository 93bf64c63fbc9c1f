/*
 * Runs short scripts through playScript on a fresh Replay and compares the text that comes out.
 * play() returns either the reports or the message of the SourceError that stopped the script, so
 * a test matches both in the same way.
 */
#include "replay/Script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vormelind {
namespace {

using testing::StartsWith;

std::string play(std::string_view script, const ReplayOptions& options = {}) {
  Replay replay(options);
  std::ostringstream out;
  try {
    playScript(replay, splitLines("script", script), out);
  } catch (const SourceError& error) {
    return error.what();
  }
  return out.str();
}

TEST(Script, ReportsTheSoundsSinceTheLastReport) {
  // The frames add up over the waits, 2 + 108 = 110, and the empty list shows that the first
  // report used up the logo's sound.
  const auto reports = splitLines("out", play("wait 2  # the logo\n\nstate\nwait 108\nstate"));
  EXPECT_THAT(reports.at(0).text, StartsWith(R"({"frame":2,"screen":"LogoState","music":null,"sounds":["logo"])"));
  EXPECT_THAT(reports.at(1).text, StartsWith(R"({"frame":110,"screen":"SplashState","music":"splash","sounds":[])"));
}

TEST(Script, NamesItsBadLine) {
  for (const std::string line :
       {"jump", "wait", "wait -1", "wait 1.5", "tap 1", "tap 1 nan", "up 3", "shot /dev/null/a", "slide 1 1 up 1"}) {
    EXPECT_THAT(play("wait 1\n" + line), StartsWith("script:2: ")) << line;
  }
}

TEST(Script, SlidesLinesAndReportsTheLevel) {
  // Four columns by two rows, with cells 32 wide and 24 high: the slime in column 1 of row 1 is
  // reported at 32, 24.
  const ReplayOptions room{.level = 22, .layout = parseLayout("room", "> I . <\n@> y^ E #")};
  EXPECT_THAT(play("slide 2 0 left 1\nwait 20\nstate", room),
              testing::EndsWith(R"("level":22,"steps":0,"popsicles":0,"outcome":null,"grid":[[5,0,10,3],[0,0,0,1]],)"
                                R"("hero":{"x":0.0,"y":24.0,"direction":1,"state":"IS_INTRO_STATE"},"enemies":[)"
                                R"({"kind":"yellowSlime","x":32.0,"y":24.0,"direction":1,"state":"IS_INTRO_STATE"}]})"
                                "\n"));
  for (const char* line : {"slide 9 0 left 1", "slide 1 0 back 1", "slide 1 0 left 0"}) {
    EXPECT_THAT(play(line, room), StartsWith("script:1: ")) << line;
  }
}

}  // namespace
}  // namespace vormelind
