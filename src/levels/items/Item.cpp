/*
 * Has a resting item collected by the hero or eaten by an enemy within reach; the hero is tested
 * first, and the dead flag then keeps enemies from eating it too.
 */
#include "levels/items/Item.h"

#include "levels/FieldArt.h"
#include "levels/Level.h"

namespace vormelind {

Item::Item(Level& level, ItemKind itemKind, Point corner, SpriteKind spriteKind)
    : DraggableObject(level, corner, fieldTexture("itemShadowAnim1"), 1), kind(itemKind) {
  showSprite(spriteKind);
}

void Item::update() {
  DraggableObject::update();
  if (movement()) return;

  if (isWithinReach(level_.hero, Hero::RADIUS)) collected();
  for (const auto& enemy : level_.enemiesManager.enemies) {
    if (!dead && enemy && enemy->canCollectItem() && isWithinReach(*enemy, Enemy::RADIUS)) eaten();
  }
}

bool Item::isWithinReach(const Entity& creature, double reach) const {
  const Point gap = creature.centre() - centre();
  // Squares are compared, which spares the root. With a reach of 8 the limit is 256, so a gap of
  // (12, 10) counts with 244.
  return gap.x * gap.x + gap.y * gap.y < (RADIUS + reach) * (RADIUS + reach);
}

void Item::addTo(Fingerprint& print) const {
  DraggableObject::addTo(print);
  print.add(kind);
}

}  // namespace vormelind
