// The list of the pictures that the game asks for, against which the sources are checked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/Atlas.h"
#include "bake/art/Studio.h"
#include "utils/SourceText.h"

namespace vormelind::art {

struct CatalogueEntry {
  std::string atlas;
  std::string name;
  int frames = 0;  // 0 for a still.
  int width = 0;   // 0 if the size is free.
  int height = 0;
  SourceLine line;
};

// The entries in a catalogue's lines. Throws SourceError.
std::vector<CatalogueEntry> parseCatalogue(const std::vector<SourceLine>& lines);

// Every frame of every entry, by atlas. Throws SourceError where sources and catalogue disagree.
std::map<std::string, std::vector<Texture>> paintCatalogue(const std::vector<CatalogueEntry>& catalogue,
                                                           Studio& studio);

}  // namespace vormelind::art
