// The texts of assets/texts, checked against each other and the fonts, and joined into the game's string table.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "FontDesign.h"

namespace vormelind {

struct Text {
  std::string value;
  // The line that holds the text's key.
  SourceLine origin;
};

// The texts of one language, by key.
using Translation = std::map<std::string, Text>;

// The texts written in `lines`. Throws SourceError at the first mistake, or character that one of `fonts` lacks.
Translation readTranslation(const std::vector<SourceLine>& lines, const std::vector<FontDesign>& fonts);

// One table of every translation, given by language code. Throws SourceError if a key is missing from a language.
pugi::xml_document joinTranslations(const std::map<std::string, Translation>& translations);

}  // namespace vormelind
