// vormelind-bake-levels: checks the layouts of the game's levels, and copies them to where the game is built from.
#include <CLI/CLI.hpp>
#include <map>

#include "LayoutCheck.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

using Path = std::filesystem::path;

// Only the last part of each path is compared, so a layout may come from whichever folder it
// likes, but its name must match exactly.
int levelOf(const Path& file) {
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    if (file.filename() == Path(layoutAssetName(level)).filename()) return level;
  }
  throw SourceError(file.string(), 1, "a level's file is named for its number, as Map7Small.txt");
}

// All files are parsed and checked before the first write, so a layout that breaks a rule leaves
// the output folder untouched. For a check alone, some of the levels are enough; with an output
// folder, each from 1 to LEVEL_COUNT must be given.
void bake(const std::vector<Path>& files, const Path& output) {
  std::map<int, std::string> texts;
  for (const Path& file : files) {
    const int level = levelOf(file);
    texts[level] = readFile(file);
    checkLayout(parseLayout(file.string(), texts[level]), level);
  }
  if (output.empty()) return;

  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    if (!texts.contains(level)) throw SourceError(layoutAssetName(level), 1, "every level needs its layout");
    // The text goes out as it was read; the parsed layout serves only the check.
    writeFile(output / layoutAssetName(level), texts[level]);
  }
}

}  // namespace
}  // namespace vormelind

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  std::filesystem::path output;
  CLI::App app("Checks Vormelind's levels.");
  app.add_option("LAYOUTS", files, "Their files, each named for its level")->required();
  app.add_option("--output", output, "The folder to write to; without it they are only checked");
  CLI11_PARSE(app, argc, argv);

  return vormelind::reportingErrors([&] {
    vormelind::bake(files, output);
    return 0;
  });
}
