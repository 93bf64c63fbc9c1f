// The base of blocks and items: something that rests on a cell, and that a sliding line carries and wraps round.
#pragma once

#include <memory>

#include "levels/Tile.h"
#include "sprites/GameSprite.h"
#include "utils/Fingerprint.h"

namespace vormelind {

class Level;
class Movement;
class ScreenCamera;

class DraggableObject : public Watched {
 public:
  virtual ~DraggableObject() = default;

  double xPos;  // The top left corner of its box of one cell.
  double yPos;
  bool dead = false;  // Its manager destroys it after its next update.

  Point position() const { return {xPos, yPos}; }
  void moveTo(Point corner);
  Point centre() const { return position() + HALF_TILE; }
  Cell cell() const { return cellAt(centre()); }
  bool containsPoint(Point point) const { return tileBoxAt(position()).contains(point); }
  // All that it covers, which for big ice is more than its box.
  virtual Rect footprint() const { return tileBoxAt(position()); }
  virtual Tile getTileValue() const = 0;
  // Writes its tile into the cells that it covers.
  void markGrid() const;

  // An object that is not draggable keeps its whole line from sliding.
  virtual bool isDraggable() const { return true; }
  // The movement that carries it, from the start of a slide until the rails have faded; otherwise null.
  const Movement* movement() const { return movement_; }
  void attachTo(const Movement& movement);
  // Takes the place that its movement has for it.
  void followMovement();
  void resetShift() { movement_ = nullptr; }

  // Hops once, `delay` updates from now, to show that it can be slid.
  void hop(int delay);
  bool isHopping() const { return isHopping_; }

  virtual void update();
  void updateScreenPosition(const ScreenCamera& camera);
  // When the level is held, and when it goes on.
  virtual void stopSprite();
  virtual void playSprite();

  // Adds all that decides what it will do, and nothing that is only for show.
  virtual void addTo(Fingerprint& print) const { print.add(getTileValue(), xPos, yPos, dead); }

  // What a teleport needs to show a copy of it.
  virtual const Texture& getTexture() const { return clip().texture(); }
  const Texture& getShadowTexture() const { return shadowImage_.texture(); }
  double yShift() const { return yShift_; }
  double shadowYShift() const { return shadowYShift_; }
  double alpha() const { return look_->alpha; }

 protected:
  static constexpr int HOP_LENGTH = 8;

  // The kind's constructor goes on to give it a look, by one of the two functions below.
  DraggableObject(Level& level, Point corner, const Texture& shadow, int shadowYShift);
  void show(std::unique_ptr<DisplayObject> look);
  void showSprite(SpriteKind kind);

  // The selected clip of a kind that has a sprite.
  GameAnimClip& clip() const { return sprite_->gfxHandleClip(); }
  // Selects a clip, and plays it from its beginning.
  void playClip(int number);
  // Selects the first clip, and holds it on its first picture.
  void rest();
  // Lets a kind change its picture at each step of a hop, from 0 to HOP_LENGTH.
  virtual void showHop(int /*step*/) {}
  void endHop();

  Level& level_;
  std::unique_ptr<DisplayObject> look_;
  GameSprite* sprite_ = nullptr;  // The look, if that is a sprite.
  double yShift_ = 0;             // Of the look, from yPos.
  Image shadowImage_;
  int shadowYShift_;

 private:
  void wrapAround();
  void olaRoutine();
  Colour shade() const;

  const Movement* movement_ = nullptr;
  Point offset_;  // From the movement's origin.
  bool isHopping_ = false;
  int olaCounter_ = 0;  // Negative while the hop waits for its turn.
  int yShiftOla_ = 0;
  bool isClipHeld_ = false;  // By the level, and not by the object itself.
};

}  // namespace vormelind
