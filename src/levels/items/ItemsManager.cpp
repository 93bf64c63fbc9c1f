/*
 * Builds one item for each item record of the level's script, and passes screen and sprite calls
 * on to all of them.
 */
#include "levels/items/ItemsManager.h"

#include "levels/Level.h"
#include "levels/items/KeyItem.h"
#include "levels/items/PopsicleItem.h"

namespace vormelind {

ItemsManager::ItemsManager(Level& level) : level_(level) {
  for (const GenericScript& record : level.scriptsManager.levelItems) {
    createItemAt(static_cast<ItemKind>(record.type), {record.x, record.y});
  }
}

void ItemsManager::createItemAt(ItemKind kind, Point corner) {
  // Whatever is not a KeyItem becomes a popsicle, whose kind is then used as a table index. A new
  // kind therefore needs its own branch here.
  if (kind == ItemKind::KeyItem) {
    append<KeyItem>(items, level_, corner);
  } else {
    append<PopsicleItem>(items, level_, kind, corner);
  }
}

void ItemsManager::updateScreenPositions(const ScreenCamera& camera) {
  for (const auto& item : items) item->updateScreenPosition(camera);
}

void ItemsManager::stopAllSprites() {
  for (const auto& item : items) item->stopSprite();
}

void ItemsManager::playAllSprites() {
  for (const auto& item : items) item->playSprite();
}

}  // namespace vormelind
