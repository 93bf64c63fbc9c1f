// A container that shows one of its children at a time. It holds no rules: its owner selects, starts and polls.
#pragma once

#include "display/Container.h"
#include "sprites/GameAnimClip.h"
#include "sprites/SpriteKinds.h"
#include "utils/Direction.h"

namespace vormelind {

// A flat sprite's children are clips, one for each state of its owner. A creature's children are its facings, numbered
// like the directions, and each of those is a flat sprite with one clip for each animation.
class GameSprite : public Container {
 public:
  // With its first child selected, and every clip playing.
  explicit GameSprite(SpriteKind kind);
  // One facing of a creature.
  GameSprite(const CreatureArt& art, Direction facing);

  // The number of the selected child, counted from 1.
  int frame() const { return frame_; }
  // Selects child `number`, or the nearest that there is. The picture follows at the next updateScreenPosition.
  void holdAtFrame(int number) { frame_ = std::clamp(number, 1, numChildren()); }

  // The selected facing of a creature's sprite.
  GameSprite& gfxHandle() const { return *facings_[frame_ - 1]; }
  // The selected clip; of a creature's sprite, that of its selected facing.
  GameAnimClip& gfxHandleClip() const { return facings_.empty() ? *clips_[frame_ - 1] : gfxHandle().gfxHandleClip(); }

  // Shows the selected clip and hides the others.
  void updateScreenPosition();

 private:
  void addClips(const FlatArt& art);
  void addFacings(const CreatureArt& art);
  GameAnimClip& addClip(std::string_view prefix, const Timing& timing);

  std::vector<GameSprite*> facings_;
  std::vector<GameAnimClip*> clips_;
  int frame_ = 1;
  int shown_ = 0;  // The child that updateScreenPosition last left visible.
};

// Gives the clip of a popsicle a new random pause before its glint, so that popsicles do not glint in step.
void drawGlintPause(GameAnimClip& clip);

}  // namespace vormelind
