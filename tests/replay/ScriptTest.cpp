#include "replay/Script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vormelind {
namespace {

using testing::StartsWith;

std::string play(std::string_view script) {
  Replay replay;
  std::ostringstream out;
  try {
    playScript(replay, splitLines("script", script), out);
  } catch (const SourceError& error) {
    return error.what();
  }
  return out.str();
}

TEST(Script, ReportsTheSoundsSinceTheLastReport) {
  const auto reports = splitLines("out", play("wait 2  # the logo\n\nstate\nwait 108\nstate"));
  EXPECT_THAT(reports.at(0).text, StartsWith(R"({"frame":2,"screen":"LogoState","music":null,"sounds":["logo"])"));
  EXPECT_THAT(reports.at(1).text, StartsWith(R"({"frame":110,"screen":"SplashState","music":"splash","sounds":[])"));
}

TEST(Script, NamesItsBadLine) {
  for (const std::string line :
       {"jump", "wait", "wait -1", "wait 1.5", "tap 1", "tap 1 nan", "up 3", "shot /dev/null/a"}) {
    EXPECT_THAT(play("wait 1\n" + line), StartsWith("script:2: ")) << line;
  }
}

}  // namespace
}  // namespace vormelind
