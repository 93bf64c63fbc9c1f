/*
 * Runs a crate from its opening shake to its break. A filled crate registers its popsicle in Utils
 * when built and drops it as an item when punched; the block itself stays in the list, marked
 * dead, until the manager's next sweep.
 */
#include "levels/blocks/CrateBlock1.h"

#include "levels/FieldArt.h"
#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

constexpr int SHAKE_CLIP = 2;

}  // namespace

CrateBlock1::CrateBlock1(Level& level, Point corner, int content)
    : Block(level, BlockKind::CrateBlock1, corner),
      item(content > 0 ? std::optional(popsicleOf(content)) : std::nullopt),
      stillTexture_(fieldTexture("crateBlock1")) {
  showSprite(SpriteKind::CrateBlockSprite);
  rest();
  if (!item) return;
  // The bit is or-ed in, so two crates with the same popsicle set it only once.
  Utils.PlayerPopsiclesToGet |= popsicleBit(*item);
  playClip(SHAKE_CLIP);
}

void CrateBlock1::update() {
  Block::update();
  if (sprite_->frame() == SHAKE_CLIP && clip().isFinished()) rest();
}

void CrateBlock1::impact() const {
  level_.particlesManager.pushParticle(SpriteKind::ImpactParticleSprite, centre().x, centre().y);
}

void CrateBlock1::punched() {
  dead = true;
  setTile(Tile::Free);
  level_.particlesManager.crateExplosionAt(centre().x, centre().y);
  SoundSystem.PlaySound("crate");
  if (item) level_.itemsManager.createItemAt(*item, position());
}

void CrateBlock1::addTo(Fingerprint& print) const {
  Block::addTo(print);
  // An empty crate is recorded as KeyItem.
  print.add(item.value_or(ItemKind::KeyItem), isAboutToBePunched);
}

}  // namespace vormelind
