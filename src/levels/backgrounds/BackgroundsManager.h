// The floor of the current chapter, and the layer on which everything casts its shadow.
#pragma once

#include "display/Container.h"

namespace vormelind {

class LevelData;
class ScreenCamera;

class BackgroundsManager {
 public:
  // Lays the floor under the grid and one cell beyond it, and lends the shadow layer to Utils.
  explicit BackgroundsManager(const LevelData& grid);
  ~BackgroundsManager();

  void updateScreenPositions(const ScreenCamera& camera);

 private:
  Container backgroundContainer_;
  Container shadowsContainer_;
};

}  // namespace vormelind
