// vormelind-bake-art: turns the sources of the pictures into atlases, or into a contact sheet.
#include <CLI/CLI.hpp>

#include "bake/art/Catalogue.h"
#include "bake/art/ContactSheet.h"

using namespace vormelind;
using namespace vormelind::art;

namespace {

// Each atlas becomes two files that share its name, a picture and its XML. The map is a temporary
// that lives until the loop ends, so its textures can be moved into pack() without copying.
void writeAtlases(const std::vector<CatalogueEntry>& catalogue, Studio& studio, const std::filesystem::path& folder) {
  for (auto& [name, textures] : paintCatalogue(catalogue, studio)) {
    const Atlas atlas = pack(std::move(textures));
    writeFile(folder / (name + ".png"), encodePng(atlas.bitmap));
    writeFile(folder / (name + ".xml"), atlas.xml);
  }
}

void writeIcon(Studio& studio, const std::filesystem::path& folder) {
  const Picture* const icon = studio.find("_icon");
  if (!icon) throw std::runtime_error("no source paints the picture _icon");
  writeFile(folder / "Icon.png", encodePng(studio.paint(*icon, 0)));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Paints the game's pictures from their sources.");
  // Exactly one subcommand must be given. Falling through lets --sources stand after the
  // subcommand too; it has to be set before the subcommands are added, since they inherit it on
  // creation.
  app.require_subcommand(1)->fallthrough();
  std::filesystem::path sources = "assets/art";
  // Both subcommands store into this, which works because only one of them can run.
  std::filesystem::path output;
  app.add_option("--sources", sources, "The folder of the .art files and the catalogue")->capture_default_str();

  CLI::App* atlases = app.add_subcommand("atlases", "Write every atlas, and the program's icon");
  atlases->add_option("folder", output, "Where to write them")->required();

  SheetOptions options;
  CLI::App* sheet = app.add_subcommand("sheet", "Write an enlarged contact sheet");
  sheet->add_option("file", output, "The PNG file to write")->required();
  sheet->add_option("prefixes", options.prefixes, "How the pictures' names begin")->required();
  // contactSheet() divides by the zoom, so it must not be 0.
  sheet->add_option("--zoom", options.zoom, "How many times to enlarge")->check(CLI::Range(1, 32));
  sheet->add_option("--width", options.width, "The width at which rows wrap")->check(CLI::PositiveNumber);
  sheet->add_flag("--packed", options.packed, "Let animations share rows");
  // Each item gets a "0x" in front before it is converted, so d7e6fc is read as a hexadecimal
  // number.
  sheet->add_option("--background", options.backgrounds, "Colours like d7e6fc,524a86, which the rows take in turn")
      ->delimiter(',')
      ->transform([](const std::string& digits) { return "0x" + digits; });

  // Returns from main() by itself, both for wrong arguments and after printing the help.
  CLI11_PARSE(app, argc, argv);

  return reportingErrors([&] {
    Studio studio(parseFolder(sources));
    // A subcommand converts to true if it was given on the command line.
    if (*atlases) {
      writeAtlases(parseCatalogue(readLines(sources / "catalogue.txt")), studio, output);
      writeIcon(studio, output);
    }
    if (*sheet) writeFile(output, encodePng(contactSheet(studio, options)));
    return 0;
  });
}
