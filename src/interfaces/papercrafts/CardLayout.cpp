/*
 * Turns layout text into markers, and markers into records. parseCardLayout() checks each line
 * that has words and packs the height level and the starting picture into the marker's name.
 * PapercraftScriptsManager reads them back out of that name, so the two must agree on its form.
 */
#include "interfaces/papercrafts/CardLayout.h"

#include <cmath>

#include "interfaces/papercrafts/PaperKinds.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

constexpr double PLATE_RADIUS = 77;

Marker markerOf(const SourceLine& line) {
  std::vector<std::string> words = line.words();
  const PaperKind* const kind = findPaperKind(words[0]);
  // The code below uses `kind` unchecked and relies on fail() not returning.
  if (!kind) line.fail("there is no cut-out called '" + words[0] + "'");

  const bool isOffbeat = words.back() == "offbeat";
  if (isOffbeat && !kind->hasPhase) line.fail(words[0] + " cannot be offbeat");
  // Dropped before the words are counted, so that it may follow either form. "YellowSlime 10 -20
  // lift 2 offbeat" leaves five words and gets the name "paper_2_1".
  if (isOffbeat) words.pop_back();

  const bool isLifted = words.size() == 5 && words[3] == "lift";
  if (words.size() != 3 && !isLifted) line.fail("expected: KIND X Y [lift LEVEL] [offbeat]");
  const std::string level = std::to_string(isLifted ? line.integer(words[4]) : 0);

  Marker marker{words[0], line.real(words[1]), line.real(words[2])};
  if (std::hypot(marker.x, marker.y) > PLATE_RADIUS) line.fail("this point is off the plate");
  marker.name = kind->hasPhase ? "paper_" + level + (isOffbeat ? "_1" : "_0") : "paper_lift_" + level;
  return marker;
}

}  // namespace

std::vector<Marker> parseCardLayout(std::string_view file, std::string_view text) {
  std::vector<Marker> markers;
  for (const SourceLine& line : splitLines(file, text)) {
    if (!line.words().empty()) markers.push_back(markerOf(line));
  }
  return markers;
}

PapercraftScriptsManager::PapercraftScriptsManager(std::span<const Marker> markers) {
  for (const Marker& marker : markers) {
    const PaperKind* const kind = findPaperKind(marker.kind);
    if (!kind) continue;
    // The level is parameter 1 of "paper_2_1", but parameter 2 of "paper_lift_2".
    const double level = getParam(marker.name, kind->hasPhase ? 1 : 2);
    const double startingPicture = kind->hasPhase ? getParam(marker.name, 2) : 0;
    papercraftImages.push_back(
        {static_cast<int>(kind - PAPER_KINDS.data()), marker.x, marker.y, level, startingPicture});
  }
}

}  // namespace vormelind
