/*
 * Reads the list of expected pictures and paints exactly what it names. parseCatalogue() turns
 * each line into entries, carrying the last atlas name forward, and expands braces in names so
 * that one line can give several entries. paintCatalogue() then compares in both directions before
 * handing out textures: drawn pictures must be listed with the right size and frame count, and
 * listed names must be drawn. A mismatch ends the run with an error at the line or picture
 * concerned.
 */
#include "bake/art/Catalogue.h"

#include <algorithm>

namespace vormelind::art {
namespace {

// "a{1,2}b" stands for a1b and a2b.
std::vector<std::string> expand(const std::string& pattern, const SourceLine& line) {
  const std::size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  const std::size_t close = pattern.find('}', open);
  if (close == std::string::npos) line.fail("a '}' is missing");
  std::vector<std::string> names;
  // Each round takes one choice, up to the next comma or the closing brace. The recursion expands
  // any later group, so "a{1,2}{x,y}" gives a1x, a1y, a2x and a2y. An empty choice counts too:
  // "a{,b}" gives a and ab.
  for (std::size_t from = open + 1; from <= close;) {
    const std::size_t to = pattern.find_first_of(",}", from);
    const std::string chosen = pattern.substr(0, open) + pattern.substr(from, to - from) + pattern.substr(close + 1);
    std::ranges::move(expand(chosen, line), std::back_inserter(names));
    from = to + 1;
  }
  return names;
}

CatalogueEntry entryOf(const std::string& atlas, const SourceLine& line) {
  const std::vector<std::string> words = line.words();
  if (atlas.empty()) line.fail("an 'atlas NAME' line must come first");
  if (words.size() != 3) line.fail("expected a size or 'free', a number of frames or '-', and a name");
  // A '-' becomes 0 frames, which marks a still. That differs from an animation of one frame,
  // written as 1.
  CatalogueEntry entry{atlas, words[2], words[1] == "-" ? 0 : line.integer(words[1]), 0, 0, line};
  if (words[0] != "free") {
    const std::size_t cross = words[0].find('x');
    if (cross == std::string::npos) line.fail("a size is written like 32x24");
    entry.width = line.integer(words[0].substr(0, cross));
    entry.height = line.integer(words[0].substr(cross + 1));
  }
  return entry;
}

// Frame 2 of "walk_" is named "walk_c", and frame 7 of "walk" is named "walk0007". A still keeps
// its plain name.
std::string frameName(const CatalogueEntry& entry, int frame) {
  constexpr std::size_t DIGITS = 4;
  if (entry.frames == 0) return entry.name;
  if (entry.name.ends_with('_')) return entry.name + static_cast<char>('a' + frame);
  const std::string number = std::to_string(frame);
  return entry.name + std::string(DIGITS - number.size(), '0') + number;
}

void check(const Picture& picture, const std::vector<CatalogueEntry>& catalogue) {
  const auto entry = std::ranges::find(catalogue, picture.name, &CatalogueEntry::name);
  const std::string subject = "'" + picture.name + "' ";
  if (entry == catalogue.end()) picture.fail(subject + "is not in the catalogue");
  // A still counts as 0 frames here whatever its own `frames` says, to match the '-' of the
  // catalogue.
  if ((picture.animated ? picture.frames : 0) != entry->frames) {
    picture.fail(subject +
                 (entry->frames == 0 ? "must be a still" : "must have " + std::to_string(entry->frames) + " frames"));
  }
  if (entry->width > 0 && (picture.width != entry->width || picture.height != entry->height)) {
    picture.fail(subject + "must be " + std::to_string(entry->width) + " by " + std::to_string(entry->height));
  }
}

}  // namespace

std::vector<CatalogueEntry> parseCatalogue(const std::vector<SourceLine>& lines) {
  std::vector<CatalogueEntry> catalogue;
  std::string atlas;
  for (const SourceLine& line : lines) {
    const std::vector<std::string> words = line.words();
    if (words.size() == 2 && words[0] == "atlas") {
      atlas = words[1];
    } else if (!words.empty()) {
      CatalogueEntry entry = entryOf(atlas, line);
      for (const std::string& name : expand(entry.name, line)) {
        // Names must be unique across all atlases, not just within one, because check() and
        // Studio::find() look a picture up by its name alone.
        if (std::ranges::count(catalogue, name, &CatalogueEntry::name) > 0) line.fail("'" + name + "' is listed twice");
        entry.name = name;
        catalogue.push_back(entry);
      }
    }
  }
  return catalogue;
}

std::map<std::string, std::vector<Texture>> paintCatalogue(const std::vector<CatalogueEntry>& catalogue,
                                                           Studio& studio) {
  for (const Picture& picture : studio.pictures()) {
    // Pictures whose names begin with an underscore may be absent from the catalogue, as "_icon"
    // can be, which is written separately.
    if (!picture.name.starts_with('_')) check(picture, catalogue);
  }
  std::map<std::string, std::vector<Texture>> atlases;
  for (const CatalogueEntry& entry : catalogue) {
    const Picture* picture = studio.find(entry.name);
    if (!picture) entry.line.fail("'" + entry.name + "' is not drawn");
    // A still has 0 frames in its entry but must be painted once, as frame 0.
    for (int frame = 0; frame < std::max(entry.frames, 1); ++frame) {
      atlases[entry.atlas].push_back({frameName(entry, frame), studio.paint(*picture, frame)});
    }
  }
  return atlases;
}

}  // namespace vormelind::art
