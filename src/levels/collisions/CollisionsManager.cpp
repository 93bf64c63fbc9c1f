#include "levels/collisions/CollisionsManager.h"

#include <algorithm>
#include <utility>

#include "levels/Level.h"
#include "levels/collisions/TeleportCollision.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

constexpr int HOP_STAGGER = 4;  // Updates from one object's hop to the next one's.
// The level that teaches wrapping has one block in its line. Elsewhere a hint takes two.
constexpr int LONE_BLOCK_LEVEL = 4;

int drawHintDelay() { return 60 + Random.Below(60); }

}  // namespace

CollisionsManager::CollisionsManager(Level& level) : level_(level), highlightDelayCounter_(drawHintDelay()) {
  for (const GenericScript& record : level.scriptsManager.levelCollisions) addCollision(record);
}

void CollisionsManager::addCollision(const GenericScript& record) {
  const auto kind = static_cast<CollisionKind>(record.type);
  const Point corner{record.x, record.y};
  switch (kind) {
    case CollisionKind::CollisionAreaCollision:
      append<CollisionAreaCollision>(collisions, level_, Rect{record.x, record.y, record.width, record.height},
                                     tileOf(kind));
      break;
    case CollisionKind::CheckeredSpotCollision: append<CheckeredSpotCollision>(collisions, level_, corner); break;
    case CollisionKind::SpikesCollision: append<SpikesCollision>(collisions, level_, corner); break;
    case CollisionKind::KeyCollision: switches.push_back(append<KeyCollision>(collisions, level_, corner)); break;
    case CollisionKind::IceHoleCollision:
      iceHoles.push_back(append<IceHoleCollision>(collisions, level_, corner));
      break;
    default: teleports.push_back(append<TeleportCollision>(collisions, level_, corner, tileOf(kind)));
  }
}

void CollisionsManager::postInit() {
  // A line holds a block and an item a cell at the most.
  hopWave_.reserve(2 * static_cast<std::size_t>(std::max(level_.levelData.T_WIDTH, level_.levelData.T_HEIGHT)));
  for (const TeleportCollision* teleport : teleports) level_.levelData.setTileValueAt(teleport->cell(), teleport->tile);
  for (TeleportCollision* teleport : teleports) teleport->postInit();
}

void CollisionsManager::update() {
  teleportCycle_.update();
  if (highlightDelayCounter_ > 0) {
    --highlightDelayCounter_;
  } else {
    iceBlocksHighlightRoutine();
  }
  keysRoutine();
  for (const auto& collision : collisions) {
    collision->update();
    collision->checkEntitiesCollision();
  }
}

void CollisionsManager::keysRoutine() {
  const bool areAllPressed = std::ranges::all_of(switches, &KeyCollision::IS_PRESSED);
  if (areAllPressed == DOOR_UNLOCKED) return;
  DOOR_UNLOCKED = areAllPressed;
  if (DOOR_UNLOCKED) {
    level_.blocksManager.unlockDoors();
  } else {
    level_.blocksManager.lockDoors();
  }
}

// Sends a wave of hops along a line that could be slid just now. An attempt that fails is made again next update.
// The line is found from where the teleport's copy stands, which at rest is the teleport's own cell.
void CollisionsManager::iceBlocksHighlightRoutine() {
  const int index = Random.Below(static_cast<int>(collisions.size()));
  if (std::exchange(lastHighlightIndex_, index) == index || collisions.empty()) return;
  const auto* const teleport = dynamic_cast<const TeleportCollision*>(collisions[index].get());
  if (!teleport) return;

  const Cell cell = cellAt(teleport->ghostPosition() + HALF_TILE);
  const Tile tile = level_.levelData.getTileValueAt(cell);
  if (!isTeleport(tile)) return;
  const Axis& axis = ROW.hasTeleport(tile) ? ROW : COLUMN;
  const Slide* const slide = level_.movementsManager.isMovementAllowed(cornerOf(cell), axis, false);
  if (!slide || (slide->draggables.size() == 1 && Utils.CurrentLevel != LONE_BLOCK_LEVEL)) return;

  highlightDelayCounter_ = drawHintDelay();
  const double way = Random.Next() > 0.5 ? -1 : 1;
  // In the order of the wave; those at one place keep the line's order, as each goes in after its equals. A stable
  // sort would take a buffer from the heap, and the list keeps its room from the level's start.
  const auto key = [&](const DraggableObject* object) { return axis.along(object->position()) * way; };
  hopWave_.clear();
  for (DraggableObject* object : slide->draggables)
    hopWave_.insert(std::ranges::upper_bound(hopWave_, key(object), {}, key), object);
  for (std::size_t k = 0; k < hopWave_.size(); ++k) hopWave_[k]->hop(HOP_STAGGER * static_cast<int>(k));
}

void CollisionsManager::updateScreenPositions(const ScreenCamera& camera) {
  for (const auto& collision : collisions) collision->updateScreenPosition(camera);
}

void CollisionsManager::stopAllSprites() {
  for (const auto& collision : collisions) collision->stopSprite();
}

void CollisionsManager::playAllSprites() {
  for (const auto& collision : collisions) collision->playSprite();
}

bool CollisionsManager::isThereATeleportAt(Point point) const {
  return std::ranges::any_of(teleports,
                             [&](const auto* teleport) { return tileBoxAt(teleport->corner).contains(point); });
}

void CollisionsManager::activeTeleports(const Rect& area, const Axis& axis) {
  // Half a cell into the teleports at both ends, and clear of the lines on either side.
  const Point growth = axis.point(axis.cellLength / 2, -axis.cellThickness() / 4);
  const Rect reach{area.x - growth.x, area.y - growth.y, area.width + 2 * growth.x, area.height + 2 * growth.y};
  for (TeleportCollision* teleport : teleports) {
    teleport->turnTowards(reach);
    if (reach.intersects(tileBoxAt(teleport->corner))) teleport->IS_SELECTED = true;
  }
}

void CollisionsManager::resetTeleports() {
  for (TeleportCollision* teleport : teleports) teleport->deselectTeleport();
}

}  // namespace vormelind
