// vormelind-bake-cards: checks the layout of a chapter card, and copies it to where the game is built from.
#include <CLI/CLI.hpp>

#include "interfaces/papercrafts/CardLayout.h"
#include "utils/SourceText.h"

int main(int argc, char** argv) {
  std::string layout;
  std::string output;
  CLI::App app("Checks the layout of a chapter card.");
  app.add_option("LAYOUT", layout, "Its file")->required();
  app.add_option("OUTPUT", output, "Where to copy it if it is sound")->required();
  CLI11_PARSE(app, argc, argv);

  return vormelind::reportingErrors([&] {
    const std::string text = vormelind::readFile(layout);
    vormelind::parseCardLayout(layout, text);
    vormelind::writeFile(output, text);
    return 0;
  });
}
