/*
 * Goes once through the markers and fills in the hero's start, the level's size, the camera area
 * and the four lists of records. The constructor deals with the markers that concern the whole
 * level, and addRecord looks up the others in LEGEND by name and files them by family. What a
 * symbol carried in the grid is read back out of the marker's name.
 */
#include "levels/layout/ScriptsManager.h"

#include "levels/layout/Legend.h"

namespace vormelind {

ScriptsManager::ScriptsManager(std::span<const Marker> markers, bool isWideScreen) {
  Point start;
  Point end;
  for (const Marker& marker : markers) {
    const auto field = [&](int index) -> double { return getParam(marker.name, index); };
    if (marker.kind == LEVEL_START_MARKER) {
      start = {marker.x, marker.y};
    } else if (marker.kind == LEVEL_END_MARKER) {
      end = {marker.x + TILE_WIDTH, marker.y + TILE_HEIGHT};
    } else if (marker.kind == (isWideScreen ? WIDE_CAMERA_MARKER : NARROW_CAMERA_MARKER)) {
      cameraArea = {field(1), field(2), field(3), field(4)};
    } else {
      addRecord(marker);
    }
  }
  levelSize = {roundHalfUp(end.x) - roundHalfUp(start.x), roundHalfUp(end.y) - roundHalfUp(start.y)};
}

void ScriptsManager::addRecord(const Marker& marker) {
  const auto* const kind = std::ranges::find(LEGEND, marker.kind, &MarkerKind::name);
  // The camera area for the other screen shape ends here too.
  if (kind == std::end(LEGEND)) return;

  const auto record = [&](double width = 0, double height = 0) {
    return GenericScript{kind->type, marker.x, marker.y, width, height};
  };
  switch (kind->family) {
    case MarkerKind::Family::Hero:
      initialXPos = roundHalfUp(marker.x);
      initialYPos = roundHalfUp(marker.y);
      initialDirection = getParam(marker.name, 1);
      break;
    case MarkerKind::Family::Block:
      levelBlocks.push_back(record(kind->is(BlockKind::CrateBlock1) ? getParam(marker.name, 1) : kind->look));
      break;
    case MarkerKind::Family::Collision: levelCollisions.push_back(record(marker.width, marker.height)); break;
    case MarkerKind::Family::Item: levelItems.push_back(record()); break;
    // Field 2, because enemy_facing_3 has one word more than hero_3.
    case MarkerKind::Family::Enemy: levelEnemies.push_back(record(getParam(marker.name, 2))); break;
  }
}

}  // namespace vormelind
