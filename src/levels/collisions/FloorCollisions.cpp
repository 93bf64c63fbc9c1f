/*
 * Tests floor objects against the hero, and some of them against enemies and blocks too. A shared
 * base places the picture and holds or resumes its clip, while each kind decides what happens to
 * whatever is on it. CollisionsManager calls update() and then checkEntitiesCollision() on an
 * object, so what a check sets, a due splash or a pressed switch, shows in the next update.
 */
#include "levels/collisions/FloorCollisions.h"

#include "entities/enemies/MoleEnemy.h"
#include "entities/enemies/PurpleSquidEnemy.h"
#include "levels/FieldArt.h"
#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

constexpr double NEAR_ENOUGH = 2;

// How far below the row above each picture is drawn. The switch's clip has an offset of its own.
constexpr double EXIT_DROP = 24;
constexpr double HOLE_DROP = 27;
constexpr double SPIKES_DROP = 32;

Point rowAbove(Point corner) { return {corner.x, corner.y - TILE_HEIGHT}; }

// A mole counts only in its standing state, so spikes pass it by in its other states. Other
// enemies always count.
bool isAboveGround(const Enemy& enemy) {
  return !dynamic_cast<const MoleEnemy*>(&enemy) || enemy.is(Enemy::IS_STANDING_STATE);
}

}  // namespace

CollisionAreaCollision::CollisionAreaCollision(Level& level, const Rect& area, Tile tile)
    : Collision(level, {area.x, area.y}) {
  level.levelData.setTileValueToArea(area, tile);
}

FloorCollision::FloorCollision(Level& level, Point cellCorner, std::unique_ptr<DisplayObject> look, double drop)
    : Collision(level, cellCorner), look_(std::move(look)) {
  look_->name = displayName("block", rowAbove(corner));
  // The drop goes into the pivot and not the position, because updateScreenPosition() places the
  // picture at the row above.
  look_->pivotY = -drop;
  Utils.world->addChild(*look_);
}

FloorCollision::FloorCollision(Level& level, Point cellCorner, const Texture& texture, double drop)
    : FloorCollision(level, cellCorner, std::make_unique<Image>(texture), drop) {}

FloorCollision::FloorCollision(Level& level, Point cellCorner, SpriteKind kind, double drop)
    : FloorCollision(level, cellCorner, std::make_unique<GameSprite>(kind), drop) {
  // The cast holds because this constructor has just handed over a GameSprite. With a plain
  // texture clip_ stays null, and holding or resuming does nothing.
  clip_ = &static_cast<GameSprite&>(*look_).gfxHandleClip();
}

void FloorCollision::updateScreenPosition(const ScreenCamera& camera) { camera.place(*look_, rowAbove(corner)); }

void FloorCollision::stopSprite() {
  if (clip_) clip_->hold();
}

void FloorCollision::playSprite() {
  if (clip_) clip_->resume();
}

bool FloorCollision::isUnder(const Entity& creature) const {
  // Each axis is tested alone: a creature 2 pixels off both ways still counts, one 2.5 off on a
  // single axis does not.
  return std::abs(creature.xPos - corner.x) <= NEAR_ENOUGH && std::abs(creature.yPos - corner.y) <= NEAR_ENOUGH;
}

void FloorCollision::catchHero() const {
  level_.hero.xPos = corner.x;
  level_.hero.yPos = corner.y;
}

CheckeredSpotCollision::CheckeredSpotCollision(Level& level, Point cellCorner)
    : FloorCollision(level, cellCorner, fieldTexture("checkeredSpotSprite"), EXIT_DROP) {}

void CheckeredSpotCollision::checkEntitiesCollision() {
  if (!isUnder(level_.hero)) return;
  level_.hero.stateMachine.performAction(Hero::LEVEL_COMPLETE_ACTION);
  catchHero();
}

IceHoleCollision::IceHoleCollision(Level& level, Point cellCorner)
    : FloorCollision(level, cellCorner, SpriteKind::IceHoleCollisionSprite, HOLE_DROP) {
  look_->name = BOTTOM_NAME;
}

// The splash waits for the end of the short freeze that the fall begins with.
void IceHoleCollision::update() {
  if (!isSplashDue_) return;
  isSplashDue_ = false;
  level_.particlesManager.pushParticle(SpriteKind::SplashParticleSprite, corner.x, corner.y - 10);
  SoundSystem.PlaySound("splash");
}

void IceHoleCollision::checkEntitiesCollision() {
  if (isUnder(level_.hero)) {
    // The state is read before hurt() can change it. A hero who is already in the game-over state
    // is still held on the cell, but makes no new splash.
    isSplashDue_ = !level_.hero.is(Hero::IS_GAME_OVER_STATE);
    catchHero();
    level_.hero.hurt(Hero::FALLEN_INTO_ICE_HOLE);
  }
  for (const auto& enemy : level_.enemiesManager.enemies) {
    if (!enemy || !isUnder(*enemy)) continue;
    if (auto* const squid = dynamic_cast<PurpleSquidEnemy*>(enemy.get())) squid->diveIn(*this);
  }
}

SpikesCollision::SpikesCollision(Level& level, Point cellCorner)
    : FloorCollision(level, cellCorner, SpriteKind::SpikesCollisionSprite, SPIKES_DROP) {}

void SpikesCollision::checkEntitiesCollision() {
  // The points fill only part of the cell. For a corner at (64, 32) they span x 76 to 84 and y 40
  // to 48, so a creature may overlap the cell's edge unhurt.
  const Rect points{corner.x + 12, corner.y + 8, 8, 8};
  if (level_.hero.getEntityAABB().intersects(points)) level_.hero.hurt();
  for (const auto& enemy : level_.enemiesManager.enemies) {
    if (enemy && enemy->getEntityAABB().intersects(points) && isAboveGround(*enemy)) enemy->hurt();
  }
}

KeyCollision::KeyCollision(Level& level, Point cellCorner)
    : FloorCollision(level, cellCorner, SpriteKind::KeyCollisionSprite, 0) {}

void KeyCollision::update() { clip_->holdAtFrame(IS_PRESSED ? 2 : 1); }

void KeyCollision::checkEntitiesCollision() {
  // The old value is kept so that the sound marks the press itself and does not repeat while the
  // weight stays.
  const bool wasPressed = IS_PRESSED;
  IS_PRESSED = isWeighedDown();
  if (IS_PRESSED && !wasPressed) SoundSystem.PlaySound("blip");
}

bool KeyCollision::isWeighedDown() const {
  // For a corner at (64, 32) the plate spans x 74 to 84 and y 38 to 48. A block counts by its
  // whole tile box, so a sliding one can press the switch before it rests on the cell.
  const Rect plate{corner.x + 10, corner.y + 6, 10, 10};
  const auto enemyPresses = [&](const auto& enemy) { return enemy && enemy->getEntityAABB().intersects(plate); };
  const auto blockPresses = [&](const auto& block) { return tileBoxAt(block->position()).intersects(plate); };
  return level_.hero.getEntityAABB().intersects(plate) ||
         std::ranges::any_of(level_.enemiesManager.enemies, enemyPresses) ||
         std::ranges::any_of(level_.blocksManager.blocks, blockPresses);
}

}  // namespace vormelind
