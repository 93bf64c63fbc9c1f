// Sorts the markers of a layout into what the level is built from.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/layout/Kinds.h"
#include "utils/Geometry.h"
#include "utils/Marker.h"

namespace vormelind {

class ScriptsManager {
 public:
  // Takes the camera area that is meant for the wide screen, or for the narrow one. Unknown markers are skipped.
  ScriptsManager(std::span<const Marker> markers, bool isWideScreen);

  // Brumo's start.
  int initialXPos = 0;
  int initialYPos = 0;
  int initialDirection = 0;

  Size levelSize;  // In pixels.
  std::optional<Rect> cameraArea;

  // In the layout's order. A record's `width` is a crate's content, a block's second look or an enemy's direction.
  std::vector<GenericScript> levelBlocks;
  std::vector<GenericScript> levelCollisions;
  std::vector<GenericScript> levelItems;
  std::vector<GenericScript> levelEnemies;

 private:
  void addRecord(const Marker& marker);
};

}  // namespace vormelind
