/*
 * Builds the floor once from the chapter's tile and hangs it in the back layer with the shadow
 * layer above it, so Utils.backWorld must be set beforehand. Afterwards only the floor is moved
 * with the camera here.
 */
#include "levels/backgrounds/BackgroundsManager.h"

#include "display/Image.h"
#include "levels/FieldArt.h"
#include "levels/LevelData.h"
#include "levels/ScreenCamera.h"

namespace vormelind {

BackgroundsManager::BackgroundsManager(const LevelData& grid) {
  const Texture& tile = chapterTexture({"background_tile1", "background_tile2", "background_tile3"});
  // Ten columns give twelve tiles across, from -1 to 10.
  for (int row = -1; row <= grid.T_HEIGHT; ++row) {
    for (int column = -1; column <= grid.T_WIDTH; ++column) {
      backgroundContainer_.add<Image>(tile, column * TILE_WIDTH, row * TILE_HEIGHT);
    }
  }
  backgroundContainer_.flatten();

  Utils.backWorld->addChild(backgroundContainer_);
  Utils.backWorld->addChild(shadowsContainer_);
  Utils.shadows = &shadowsContainer_;
}

BackgroundsManager::~BackgroundsManager() { Utils.shadows = nullptr; }

void BackgroundsManager::updateScreenPositions(const ScreenCamera& camera) { camera.place(backgroundContainer_, {}); }

}  // namespace vormelind
