/*
 * Carries an object along with a sliding line, wraps it round the line's ends, runs its hop and
 * places its look and shadow. While a movement is attached, the position is derived in each update
 * from the movement's origin plus a stored offset. A kind's constructor must call show or
 * showSprite before the first updateScreenPosition, which dereferences the look.
 */
#include "levels/DraggableObject.h"

#include <utility>

#include "levels/Level.h"
#include "levels/TeleportShade.h"
#include "services/SoundSystem.h"

namespace vormelind {

DraggableObject::DraggableObject(Level& level, Point corner, const Texture& shadow, int shadowYShift)
    : xPos(corner.x), yPos(corner.y), level_(level), shadowImage_(shadow), shadowYShift_(shadowYShift) {
  Utils.shadows->addChild(shadowImage_);
}

void DraggableObject::show(std::unique_ptr<DisplayObject> look) {
  look_ = std::move(look);
  look_->name = displayName("block_", position());
  Utils.world->addChild(*look_);
}

void DraggableObject::showSprite(SpriteKind kind) {
  auto sprite = std::make_unique<GameSprite>(kind);
  // Taken before the move. look_ owns the sprite from then on, so sprite_ is valid only as long as
  // that look is kept.
  sprite_ = sprite.get();
  show(std::move(sprite));
}

void DraggableObject::playClip(int number) {
  sprite_->holdAtFrame(number);
  clip().playFromFrame(1);
}

void DraggableObject::rest() {
  sprite_->holdAtFrame(1);
  clip().rewind();
}

void DraggableObject::moveTo(Point corner) {
  xPos = corner.x;
  yPos = corner.y;
}

void DraggableObject::markGrid() const { level_.levelData.setTileValueToArea(footprint(), getTileValue()); }

// Keeps the distance from the movement's origin, so the object does not jump when it is attached
// and later positions add up no rounding from step to step. The movement is borrowed and must
// outlive the attachment, which resetShift ends.
void DraggableObject::attachTo(const Movement& movement) {
  movement_ = &movement;
  offset_ = position() - movement.origin();
}

void DraggableObject::followMovement() { moveTo(movement_->origin() + offset_); }

// The position is refreshed first, because wrapAround tests where the object stands now.
void DraggableObject::update() {
  if (movement_) {
    followMovement();
    wrapAround();
  }
  if (isHopping_) olaRoutine();
}

// Wholly past either end of its line, the object takes its place at the other end, but only its offset from the
// movement changes here. The teleport at that end moves the object there later in this same frame, as its ghost comes
// wholly out; failing that, the position follows the offset in the next update.
void DraggableObject::wrapAround() {
  const Axis& axis = movement_->axis;
  const Rect& area = movement_->area;
  // On a row whose area runs from 100 to 300, with cells 40 long, an object at 60 has 60 + 40 <=
  // 100 and counts as past the start. Its offset grows by 200, which puts it at 260. At exactly
  // 300 it is past the end and goes back by 200.
  const bool isBeforeStart = axis.along(position()) + axis.cellLength <= axis.start(area);
  if (!isBeforeStart && axis.along(position()) < axis.end(area)) return;

  offset_ = offset_ + axis.point(isBeforeStart ? axis.length(area) : -axis.length(area));
  SoundSystem.PlaySound("shine");
}

void DraggableObject::hop(int delay) {
  isHopping_ = true;
  // The counter is raised before it is tested, so a delay of 3 gives -2, then -1, then step 0 in
  // the third update.
  olaCounter_ = -delay;
}

void DraggableObject::olaRoutine() {
  static constexpr std::array<int, HOP_LENGTH> LIFTS{-1, -1, -2, -2, -2, -2, -1, -1};
  if (++olaCounter_ < 0) return;
  // Also runs for step HOP_LENGTH, one past the last lift, so a kind can restore its picture as
  // the hop ends.
  showHop(olaCounter_);
  if (olaCounter_ < HOP_LENGTH) {
    yShiftOla_ = LIFTS[olaCounter_];
  } else {
    endHop();
  }
}

void DraggableObject::endHop() {
  isHopping_ = false;
  yShiftOla_ = 0;
}

void DraggableObject::updateScreenPosition(const ScreenCamera& camera) {
  camera.place(*look_, {xPos, yPos + yShift_ + yShiftOla_});
  camera.place(shadowImage_, {xPos, yPos + shadowYShift_});
  if (!sprite_) return;
  sprite_->updateScreenPosition();
  // White clears the teleport's shade once no movement carries the object.
  clip().tint = movement_ ? shade() : WHITE;
}

Colour DraggableObject::shade() const {
  const Cell first = cellAt(position());
  // One pixel short of the full box, so an object exactly on a cell has the same first and last
  // cell and does not reach into its neighbour.
  const Cell last = cellAt(position() + Point{TILE_WIDTH - 1, TILE_HEIGHT - 1});
  const Tile firstTile = level_.levelData.getTileValueAt(first);
  const Tile lastTile = level_.levelData.getTileValueAt(last);

  if (ROW.endsLine(lastTile)) return teleportShade(cornerOf(last).x - xPos, ROW);
  if (isTeleport(lastTile)) return teleportShade(cornerOf(last).y - yPos - 1, COLUMN);
  if (COLUMN.startsLine(firstTile)) return teleportShade(yPos - cornerOf(first).y, COLUMN);
  if (isTeleport(firstTile)) return teleportShade(xPos - cornerOf(first).x - 1, ROW);
  return WHITE;
}

void DraggableObject::stopSprite() {
  // A clip that is not playing is left unmarked, so playSprite will not start one that was already
  // at rest.
  if (!sprite_ || !clip().isPlaying()) return;
  clip().hold();
  isClipHeld_ = true;
}

void DraggableObject::playSprite() {
  if (std::exchange(isClipHeld_, false)) clip().resume();
}

}  // namespace vormelind
