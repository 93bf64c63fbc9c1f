// vormelind-replay: plays a script of touches through the whole game, without a window.
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "platform/ScreenSize.h"
#include "replay/Script.h"
#include "services/Utils.h"

// Defaults are set before the options are declared, because capture_default_str takes the value
// for the help text at that moment.
int main(int argc, char** argv) {
  using namespace vormelind;
  CLI::App app("Plays a script of touches through Vormelind, without a window.");
  ReplayOptions options;
  std::string size = "1136x640";
  std::string layout;
  std::string script;
  app.add_option("--size", size, "The device's screen")->type_name("WxH")->capture_default_str();
  app.add_option("--lang", options.language, "The device's language")->capture_default_str();
  app.add_option("--seed", options.seed, "The seed of the random source")->capture_default_str();
  app.add_option("--data", options.data, "The folder of the save file; without it nothing is written");
  // The option is kept so that --layout can demand it: a layout alone does not say which level it
  // replaces.
  auto* const level =
      app.add_option("--level", options.level, "Begin in this level")->check(CLI::Range(1, LEVEL_COUNT));
  app.add_option("--layout", layout, "Play that level on this layout")->type_name("FILE")->needs(level);
  app.add_option("SCRIPT", script, "The script's file, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);

  return reportingErrors([&] {
    // Standard input is read to its end before the first touch is played, so a script cannot be
    // fed step by step. Stream buffer iterators keep blanks and line breaks, which splitLines
    // needs.
    const auto lines = script == "-" ? splitLines("stdin", std::string(std::istreambuf_iterator<char>(std::cin), {}))
                                     : readLines(script);
    options.size = parseScreenSize(size);
    if (!layout.empty()) options.layout = parseLayout(layout, readFile(layout));
    // The options must be complete by now, since the constructor already starts the chosen level.
    Replay replay(options);
    playScript(replay, lines, std::cout);
    return 0;
  });
}
