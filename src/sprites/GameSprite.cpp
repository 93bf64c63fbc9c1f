/*
 * Builds sprites from the art tables and shows the selected child. The constructor looks for a
 * creature first and falls back to flat art; either way the clips are made by addClip, in table
 * order, and that order gives them their numbers. Selecting only stores a number, and
 * updateScreenPosition later turns it into visibility.
 */
#include "sprites/GameSprite.h"

#include <numbers>

#include "services/TextureManager.h"
#include "services/Utils.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

constexpr double SHORTEST_GLINT_PAUSE = 1;
constexpr double LONGEST_GLINT_PAUSE = 3;

std::string prefixOf(const CreatureArt& art, const Animation& animation, Direction facing) {
  const bool showsFront = facing == DOWN || animation.views != Views::Own;
  std::string prefix{art.creature};
  prefix.append(animation.name).append("Anim");
  return prefix.append(showsFront ? "Front" : facing == UP ? "Back" : "Side");
}

bool isMirrored(Views views, Direction facing) {
  if (views == Views::FrontMirroredSideways) return isHorizontal(facing);
  return facing == LEFT && (views == Views::Own || views == Views::FrontMirroredLeft);
}

}  // namespace

GameSprite::GameSprite(SpriteKind kind) {
  touchable = false;
  if (const CreatureArt* const art = findCreatureArt(kind)) {
    addFacings(*art);
  } else {
    addClips(flatArtOf(kind));
  }
}

GameSprite::GameSprite(const CreatureArt& art, Direction facing) {
  moveTo(art.offset.x, art.offset.y);
  for (const Animation& animation : art.animations) {
    // The tables list front-only animations last, so skipping them leaves the numbers of the
    // others equal in all facings.
    if (animation.views == Views::FrontOnly && facing != DOWN) continue;
    GameAnimClip& clip = addClip(prefixOf(art, animation, facing), animation.timing);
    if (isMirrored(animation.views, facing)) {
      // Scaling by -1 flips the picture over its pivot. With the pivot on the right edge, it still
      // covers the same area.
      clip.pivotX = clip.texture().width;
      clip.scaleX = -1;
    }
  }
}

void GameSprite::updateScreenPosition() {
  // shown_ starts at 0, which is never a child's number, so the first call always sets the
  // visibility.
  if (shown_ != frame_) {
    shown_ = frame_;
    for (int index = 0; index < numChildren(); ++index) children()[index]->visible = index + 1 == frame_;
  }
  // Runs even if the facing is unchanged, because the facing may have a new clip selected.
  if (!facings_.empty()) gfxHandle().updateScreenPosition();
}

void GameSprite::addClips(const FlatArt& art) {
  for (const ClipArt& each : art.clips) {
    // The chapter is read only here, so a sprite keeps the look it was made with.
    const bool hasLaterLook = Utils.CurrentChapter != 1 && !each.prefixAfterChapter1.empty();
    GameAnimClip& clip = addClip(hasLaterLook ? each.prefixAfterChapter1 : each.prefix, each.timing);
    clip.moveTo(each.position.x, each.position.y);
    clip.setPivot(each.pivot.x, each.pivot.y);
  }
  if (art.chance == Chance::QuarterTurn && Random.Next() > 0.5) rotation = std::numbers::pi / 2;
  if (art.chance == Chance::GlintPause) drawGlintPause(gfxHandleClip());
}

void GameSprite::addFacings(const CreatureArt& art) {
  // The first animation decides for the whole creature: if it is front-only, as the mole's is,
  // only the DOWN facing is made.
  const bool turns = art.animations.front().views != Views::FrontOnly;
  for (const Direction facing : {DOWN, LEFT, UP, RIGHT}) {
    if (turns || facing == DOWN) facings_.push_back(&add<GameSprite>(art, facing));
  }
}

GameAnimClip& GameSprite::addClip(std::string_view prefix, const Timing& timing) {
  auto& clip = add<GameAnimClip>(TextureManager.sTextureAtlas.getTextures(prefix));
  clip.looping = timing.looping;
  for (int index = 0; index < clip.numFrames(); ++index) clip.setFrameTime(index, timing.secondsOf(index));
  clips_.push_back(&clip);
  return clip;
}

void drawGlintPause(GameAnimClip& clip) {
  // Replaces the table's time for the first frame. A draw of 0.5 gives 0.5 * 2 + 1 = 2 seconds.
  clip.setFrameTime(0, Random.Next() * (LONGEST_GLINT_PAUSE - SHORTEST_GLINT_PAUSE) + SHORTEST_GLINT_PAUSE);
}

}  // namespace vormelind
