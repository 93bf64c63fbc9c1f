// What creatures walk onto and lines slide over. Their cells are free in the grid.
#pragma once

#include <memory>

#include "levels/collisions/Collision.h"
#include "sprites/GameSprite.h"

namespace vormelind {

class Entity;

class FloorCollision : public Collision {
 public:
  void updateScreenPosition(const ScreenCamera& camera) override;
  void stopSprite() override;
  void playSprite() override;

 protected:
  // The picture takes its depth from the row above, so that whatever is on its cell covers it. It is drawn `drop`
  // pixels below that.
  FloorCollision(Level& level, Point cellCorner, const Texture& texture, double drop);
  FloorCollision(Level& level, Point cellCorner, SpriteKind kind, double drop);

  // Whether the creature stands on the cell, to within two pixels.
  bool isUnder(const Entity& creature) const;
  // Puts Brumo exactly on the cell.
  void catchHero() const;

  std::unique_ptr<DisplayObject> look_;
  GameAnimClip* clip_ = nullptr;  // If the look is a sprite.

 private:
  FloorCollision(Level& level, Point cellCorner, std::unique_ptr<DisplayObject> look, double drop);
};

// The exit.
class CheckeredSpotCollision : public FloorCollision {
 public:
  CheckeredSpotCollision(Level& level, Point cellCorner);

  void checkEntitiesCollision() override;
};

// Brumo falls in, and squids dive from one to another.
class IceHoleCollision : public FloorCollision {
 public:
  IceHoleCollision(Level& level, Point cellCorner);

  void update() override;
  void checkEntitiesCollision() override;

 private:
  bool isSplashDue_ = false;
};

// They hurt Brumo and enemies alike.
class SpikesCollision : public FloorCollision {
 public:
  SpikesCollision(Level& level, Point cellCorner);

  void checkEntitiesCollision() override;
};

// A switch, pressed by a creature or a block. The doors are open while all of a level's switches are pressed.
class KeyCollision : public FloorCollision {
 public:
  KeyCollision(Level& level, Point cellCorner);

  bool IS_PRESSED = false;

  void update() override;
  void checkEntitiesCollision() override;
  void playSprite() override {}  // Its clip is never played.

 private:
  bool isWeighedDown() const;
};

}  // namespace vormelind
