/*
 * Builds a level's enemies from its layout records and passes updates, screen positions and sprite
 * control on to them. A dead enemy's slot is emptied rather than erased, so the others keep their
 * indices and each loop has to skip empty slots.
 */
#include "entities/enemies/EnemiesManager.h"

#include "entities/enemies/LivingRockEnemy.h"
#include "entities/enemies/LizardEnemy.h"
#include "entities/enemies/MoleEnemy.h"
#include "entities/enemies/PurpleSquidEnemy.h"
#include "entities/enemies/WildBoarEnemy.h"
#include "entities/enemies/YellowSlimeEnemy.h"
#include "levels/Level.h"

namespace vormelind {
namespace {

// LOOKS are constructor arguments fixed at compile time and added after the common four. They let
// one class fill two entries of the table with functions of the same type.
template <typename Kind, auto... LOOKS>
std::unique_ptr<Enemy> make(Level& level, const GenericScript& record) {
  return std::make_unique<Kind>(level, record.x, record.y, wholePart(record.width), LOOKS...);
}

// In the order of EnemyKind.
constexpr std::array MAKERS{
    make<YellowSlimeEnemy>, make<WildBoarEnemy>,   make<LivingRockEnemy, true>, make<LivingRockEnemy, false>,
    make<MoleEnemy>,        make<FireLizardEnemy>, make<PurpleSquidEnemy>,      make<IceLizardEnemy>,
};

}  // namespace

EnemiesManager::EnemiesManager(Level& level) : level_(level) {
  for (const GenericScript& record : level.scriptsManager.levelEnemies) {
    // The record's type is the index, so 2 makes a LivingRockEnemy with `true`. A type beyond the
    // table throws std::out_of_range.
    enemies.push_back(MAKERS.at(record.type)(level, record));
  }
}

void EnemiesManager::update() {
  for (std::unique_ptr<Enemy>& enemy : enemies) {
    if (!enemy) continue;
    enemy->update();
    enemy->checkHeroCollision(level_.hero);
    // Tested after the update, so an enemy goes in the same update in which it sets `dead`.
    if (enemy->dead) enemy.reset();
  }
}

void EnemiesManager::updateScreenPositions(const ScreenCamera& camera) {
  for (const auto& enemy : enemies) {
    if (enemy) enemy->updateScreenPosition(camera);
  }
}

void EnemiesManager::stopAllSprites() {
  for (const auto& enemy : enemies) {
    if (enemy) enemy->stopSprite();
  }
}

void EnemiesManager::playAllSprites() {
  for (const auto& enemy : enemies) {
    if (enemy) enemy->playSprite();
  }
}

}  // namespace vormelind
