/*
 * Reads each language's lines into texts by key, then joins the languages into one XML table.
 * readTranslation checks every paragraph against all the fonts as it goes, while joinTranslations
 * checks that the languages have the same keys. Each text keeps the line of its key, so that this
 * later check can still point into the source.
 */
#include "StringTable.h"

namespace vormelind {
namespace {

constexpr const char* BLANKS = " \t";
constexpr const char* PARAGRAPH_BREAK = "\n\n";

// What stands on `line` after its key, if it has one.
std::string readParagraph(const SourceLine& line, const std::vector<FontDesign>& fonts) {
  // For 'play  Start' the first blank is at 4 and the text starts at 6. An indented line has its
  // first blank at 0, so all after the indent is text. Without a blank both searches give npos,
  // and the line is refused.
  const std::size_t start = line.text.find_first_not_of(BLANKS, line.text.find_first_of(BLANKS));
  if (start == std::string::npos) line.fail("'" + line.text + "' has no text");
  std::string paragraph = line.text.substr(start);
  const std::u32string characters = charactersOf(paragraph);
  // Decoding drops what is not UTF-8, which would let a file in another encoding pass with its accents lost.
  if (pugi::as_utf8(pugi::as_wide(paragraph)) != paragraph) line.fail("the text is not UTF-8");
  for (const char32_t character : characters) {
    for (const FontDesign& font : fonts) {
      if (!font.shownAs(character)) {
        line.fail("the font of size " + std::to_string(font.size) + " has no glyph for " + quoted(character));
      }
    }
  }
  return paragraph;
}

// Runs for each key of every language, so a gap is found whichever language has it. The line
// reported is one that does have the key.
void requireInEveryLanguage(const std::string& key, const Text& text,
                            const std::map<std::string, Translation>& translations) {
  for (const auto& [language, translation] : translations) {
    if (!translation.contains(key)) {
      text.origin.fail(std::string("'").append(key).append("' is missing from the language ").append(language));
    }
  }
}

}  // namespace

Translation readTranslation(const std::vector<SourceLine>& lines, const std::vector<FontDesign>& fonts) {
  Translation translation;
  Text* latest = nullptr;
  for (const SourceLine& line : lines) {
    // Blank lines are skipped without ending a text, so an indented paragraph after them still
    // joins the key above.
    if (line.words().empty()) continue;
    const std::string key = line.text.substr(0, line.text.find_first_of(BLANKS));
    const std::string paragraph = readParagraph(line, fonts);
    if (key.empty()) {
      if (latest == nullptr) line.fail("an indented paragraph needs a key above it");
      latest->value += PARAGRAPH_BREAK + paragraph;
    } else {
      if (translation.contains(key)) line.fail("'" + key + "' is given twice");
      // The pointer stays valid while more keys are added, because std::map does not move its
      // elements. A vector would break this.
      latest = &(translation[key] = {paragraph, line});
    }
  }
  return translation;
}

pugi::xml_document joinTranslations(const std::map<std::string, Translation>& translations) {
  pugi::xml_document table;
  pugi::xml_node root = table.append_child("strings");
  for (const auto& [language, translation] : translations) {
    const std::string suffix = "_" + language;
    for (const auto& [key, text] : translation) {
      requireInEveryLanguage(key, text, translations);
      pugi::xml_node entry = root.append_child("string");
      // The key 'play' in the language 'fr' becomes 'play_fr'. pugixml copies the value, so the
      // temporary string may die here.
      entry.append_attribute("name") = (key + suffix).c_str();
      entry.append_attribute("value") = text.value.c_str();
    }
  }
  return table;
}

}  // namespace vormelind
