/*
 * Shows a popsicle in its colour and keeps the player's popsicle bits: building one marks it as
 * there to get, collecting it marks it as owned, and being eaten changes neither.
 */
#include "levels/items/PopsicleItem.h"

#include "levels/FieldArt.h"
#include "levels/Level.h"
#include "services/SoundSystem.h"

namespace vormelind {
namespace {

struct Flavour {
  std::string_view colour;
  SpriteKind sprite;
  SpriteKind eatenSprite;
};

const Flavour& flavourOf(ItemKind kind) {
  static constexpr Flavour FLAVOURS[] = {
      {"red", SpriteKind::RedPopsicleItemSprite, SpriteKind::RedPopsicleParticleSprite},
      {"green", SpriteKind::GreenPopsicleItemSprite, SpriteKind::GreenPopsicleParticleSprite},
      {"blue", SpriteKind::BluePopsicleItemSprite, SpriteKind::BluePopsicleParticleSprite},
  };
  // The index is the distance from RedPopsicleItem, so the three kinds must follow one another as
  // red, green, blue. One past red gives 1, green.
  return FLAVOURS[static_cast<int>(kind) - static_cast<int>(ItemKind::RedPopsicleItem)];
}

constexpr double OWNED_ALPHA = 0.5;
constexpr std::array SHADOW_OF_FRAME{0, 0, 1, 2, 2, 2, 0, 1, 0};

}  // namespace

PopsicleItem::PopsicleItem(Level& level, ItemKind itemKind, Point corner)
    : Item(level, itemKind, corner, flavourOf(itemKind).sprite),
      shadows_{&chapterTexture({"itemShadowAnim1", "itemShadowAnim1_2", "itemShadowAnim1_3"}),
               &chapterTexture({"itemShadowAnim2", "itemShadowAnim2_2", "itemShadowAnim2_3"}),
               &chapterTexture({"itemShadowAnim3", "itemShadowAnim3_2", "itemShadowAnim3_3"})} {
  // Without looping the clip comes to an end, which update() waits for before it starts the next
  // round.
  clip().looping = false;
  shadowImage_.setTexture(*shadows_.front());
  if (Utils.PlayerPopsicles & popsicleBit(kind)) look_->alpha = OWNED_ALPHA;
  Utils.PlayerPopsiclesToGet |= popsicleBit(kind);
}

void PopsicleItem::update() {
  Item::update();
  if (clip().isFinished()) {
    drawGlintPause(clip());
    clip().playFromFrame(1);
  }
  // Frame 4 maps to 2, the third shadow. The table covers frames 0 to 8, and at() throws beyond
  // them.
  shadowImage_.setTexture(*shadows_[SHADOW_OF_FRAME.at(clip().frameIndex())]);
}

void PopsicleItem::collected() {
  Item::collected();
  SoundSystem.PlaySound("popsicle");
  Utils.PlayerPopsicles |= popsicleBit(kind);
  Utils.PlayerPopsiclesDisplay |= popsicleBit(kind);
  level_.particlesManager.popsicleSparkles(flavourOf(kind).colour, centre().x, centre().y);
}

void PopsicleItem::eaten() {
  Item::eaten();
  SoundSystem.PlaySound("eat");
  // The particle takes over the item's alpha, so a popsicle drawn pale stays pale as it is eaten.
  level_.particlesManager.pushParticle(flavourOf(kind).eatenSprite, xPos, yPos - 2).picture().alpha = alpha();
}

}  // namespace vormelind
