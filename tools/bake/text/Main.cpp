// vormelind-bake-text: turns the font designs and the translations into font sheets and the string table.
#include <CLI/CLI.hpp>
#include <sstream>

#include "FontSheet.h"
#include "StringTable.h"

namespace vormelind {
namespace {

using Path = std::filesystem::path;

void writeXml(const Path& path, const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ");
  writeFile(path, text.str());
}

// The fonts are read first because each translation is checked against all of them. Everything is
// read, and the translations are joined, before the first file is written, so a mistake in a
// source leaves the old output as it was.
void bake(const std::vector<Path>& fontFiles, const std::vector<Path>& textFiles, const Path& output) {
  std::vector<FontDesign> fonts;
  fonts.reserve(fontFiles.size());
  for (const Path& file : fontFiles) fonts.push_back(readFontDesign(readLines(file)));

  std::map<std::string, Translation> translations;
  // The file's stem is the language code: 'fr.txt' is stored under 'fr', which later ends the
  // names of its strings.
  for (const Path& file : textFiles) translations[file.stem().string()] = readTranslation(readLines(file), fonts);
  writeXml(output / "strings.xml", joinTranslations(translations));

  for (const FontDesign& design : fonts) {
    // The faces of a design share its shapes but not their colours, so each gets its own image and
    // descriptor.
    for (const Face& face : design.faces) {
      const FontSheet sheet = paintFontSheet(design, face);
      writeFile(output / "fonts" / face.imageFile, encodePng(sheet.image));
      writeXml(output / "fonts" / face.descriptorFile, sheet.descriptor);
    }
  }
}

}  // namespace
}  // namespace vormelind

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> fonts;
  std::vector<std::filesystem::path> texts;
  std::filesystem::path output;
  CLI::App app("Bakes Vormelind's fonts and string table.");
  app.add_option("--fonts", fonts, "The font designs")->required();
  app.add_option("--texts", texts, "The translations, each named for its language")->required();
  app.add_option("--output", output, "The folder to write to")->required();
  // On bad arguments or a call for help this macro returns from main with CLI11's exit code, so it
  // must stand here and not inside the lambda.
  CLI11_PARSE(app, argc, argv);

  return vormelind::reportingErrors([&] {
    vormelind::bake(fonts, texts, output);
    return 0;
  });
}
