// Rocks, trees, logs, mushrooms and icicles: solid, fixed, and different only to the eye.
#pragma once

#include "levels/blocks/Block.h"

namespace vormelind {

class SceneryBlock : public Block {
 public:
  struct Art;

  // An icicle whose `look` is above 0 has the second of the two pictures.
  SceneryBlock(Level& level, BlockKind blockKind, Point corner, int look);

  bool isDraggable() const override { return false; }
  const Texture& getTexture() const override { return texture_; }
  void stopSprite() override;
  void playSprite() override;

 private:
  SceneryBlock(Level& level, const Art& art, Point corner);

  const Texture& texture_;
  GameAnimClip* crown_ = nullptr;  // The flame or the frost on a tall rock.
};

}  // namespace vormelind
