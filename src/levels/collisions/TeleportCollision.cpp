/*
 * Carries objects round the ends of a line. postInit() finds the cell that touches the partner at
 * the far end, and the object on that cell is watched. Each update() turns the object's distance
 * from that cell into the ghost's offset here, moves the object over once it is a full cell
 * through, and looks for the next one. updateScreenPosition() draws from the same state, so
 * servesAhead_, the check cell and ghostOffset_ have to belong to the same side.
 */
#include "levels/collisions/TeleportCollision.h"

#include "levels/FieldArt.h"
#include "levels/Level.h"
#include "levels/TeleportShade.h"

namespace vormelind {
namespace {

// In pixels below the top of its cell.
constexpr double PICTURE_TOP = -2;
constexpr double SHADOW_TOP = 6;
constexpr double SILL_TOP = 22;

// The right end of a row has the left end's pictures, mirrored.
std::span<const Texture> framesOf(Tile tile, bool servesAhead) {
  // Only TopBottomEnd has a set of pictures for each side. For the other tiles servesAhead changes
  // nothing.
  switch (tile) {
    case Tile::TopEnd: return fieldTextures("teleportBlockTopAnim_");
    case Tile::BottomEnd: return fieldTextures("teleportBlockBottomAnim_");
    case Tile::LeftRightEnd: return fieldTextures("teleportBlockLeftRightAnim_");
    case Tile::TopBottomEnd:
      return fieldTextures(servesAhead ? "teleportBlockTopBottom_true_Anim_" : "teleportBlockTopBottom_false_Anim_");
    default: return fieldTextures("teleportBlockLeftAnim_");
  }
}

}  // namespace

// Members are built in the order the class declares them: tile and axis have to come before
// servesAhead_, and framesAhead_ before teleportImage_, which takes its first picture from it.
TeleportCollision::TeleportCollision(Level& level, Point cellCorner, Tile teleportTile)
    : Collision(level, cellCorner),
      tile(teleportTile),
      axis(ROW.hasTeleport(tile) ? ROW : COLUMN),
      servesAhead_(axis.startsLine(tile)),
      framesAhead_(framesOf(tile, true)),
      framesBehind_(framesOf(tile, false)),
      teleportImage_(framesAhead_.front()),
      shadowImage_(Block::chapterShadow()),
      ghost_(fieldTexture("iceBlockAnim_a")),
      ghostShadow_(Block::chapterShadow()) {
  ghost_.name = displayName("z_block_", corner);
  ghost_.visible = ghostShadow_.visible = false;
  Utils.world->addChild(ghost_);
  Utils.shadows->addChild(shadowImage_);
  Utils.shadows->addChild(ghostShadow_);

  // It takes its depth from the bottom of its cell, so that it hides what goes into it.
  teleportImage_.name = displayName("z_teleport_", corner);
  // The picture is placed at the cell's bottom, so its top comes out at TILE_HEIGHT - (TILE_HEIGHT
  // + 2), which is PICTURE_TOP.
  teleportImage_.pivotY = TILE_HEIGHT - PICTURE_TOP;
  Utils.world->addChild(teleportImage_);

  if (!opensTowards(tile, DOWN)) return;
  const Texture& sill = fieldTexture("teleportBlockTop2");
  Utils.backWorld->addChild(teleportBottomImage_.emplace(sill));
  if (!isShared()) return;
  Utils.world->addChild(darkImage_.emplace(sill));
  darkImage_->name = teleportImage_.name;
  darkImage_->pivotY = -1;
}

void TeleportCollision::postInit() {
  checkAhead_ = findCheckCell(axis.forward);
  checkBehind_ = findCheckCell(opposite(axis.forward));
  fetchDraggable();
}

std::optional<Point> TeleportCollision::findCheckCell(Direction side) const {
  // The search starts at the neighbour, so that the teleport does not find itself. A side without
  // a line end gets no check cell and is never watched.
  const std::optional<Cell> partner = level_.levelData.findLineEnd(cell().neighbour(side), side);
  if (!partner) return std::nullopt;
  return cornerOf(partner->neighbour(opposite(side)));
}

void TeleportCollision::turnTowards(const Rect& area) {
  if (!isShared()) return;
  servesAhead_ = axis.start(area) > axis.along(corner);
  // setPosition() reads the check cell, so without one the object must be let go. With one, an
  // object still watched on the old side measures as gone back in the next update and is replaced.
  if (!checkCell()) draggable_ = {};
}

void TeleportCollision::deselectTeleport() {
  IS_SELECTED = false;
  teleportImage_.setTexture(framesAhead_.front());
}

void TeleportCollision::fetchDraggable() {
  if (!checkCell()) return;
  const Point centre = *checkCell() + HALF_TILE;
  DraggableObject* found = level_.blocksManager.getBlockAt(centre);
  // A block goes before an item, so an item is watched only when no block is found there.
  if (!found) found = level_.itemsManager.getItemAt(centre);
  draggable_ = found;
  if (found) setPosition(*found);
}

void TeleportCollision::setPosition(const DraggableObject& watched) {
  // An object 10 pixels past the check cell puts the ghost 10 pixels out of this teleport. On the
  // side behind, the offset is -10 and emergence() turns it into 10.
  ghostOffset_ = axis.along(watched.position() - *checkCell());
}

void TeleportCollision::update() {
  DraggableObject* const watched = draggable_.get();
  if (!watched || watched->dead) {
    fetchDraggable();
    return;
  }

  setPosition(*watched);
  const bool hasGoneThrough = emergence() >= axis.cellLength;
  const bool hasGoneBack = emergence() <= -axis.cellLength;
  // An object can also leave sideways, along a crossing line. A full cell's thickness off this one
  // ends the watch.
  const bool hasLeftTheLine = std::abs(axis.across(watched->position() - corner)) >= axis.cellThickness();
  // The move comes before the search. In a line one cell long the object lands on the check cell
  // itself and is found there again.
  if (hasGoneThrough) watched->moveTo(ghostPosition());
  if (hasGoneThrough || hasGoneBack || hasLeftTheLine) fetchDraggable();
}

void TeleportCollision::updateScreenPosition(const ScreenCamera& camera) {
  placeGhost(camera);
  placePictures(camera);
}

void TeleportCollision::placeGhost(const ScreenCamera& camera) {
  const DraggableObject* const watched = draggable_.get();
  ghost_.visible = ghostShadow_.visible = watched && emergence() > 0;
  if (!watched || !ghost_.visible) return;

  // The look is copied afresh each time, so the ghost keeps up with the object's picture, alpha
  // and vertical shift.
  ghost_.setTexture(watched->getTexture());
  ghost_.alpha = watched->alpha();
  ghost_.tint = teleportShade(emergence(), axis);
  camera.place(ghost_, ghostPosition() + Point{0, watched->yShift()});
  ghostShadow_.setTexture(watched->getShadowTexture());
  camera.place(ghostShadow_, ghostPosition() + Point{0, watched->shadowYShift()});
}

void TeleportCollision::placePictures(const ScreenCamera& camera) {
  if (IS_SELECTED) {
    const auto& frames = servesAhead_ ? framesAhead_ : framesBehind_;
    teleportImage_.setTexture(frames[level_.collisionsManager.teleportBlockFrame()]);
  }
  const bool isMirrored = axis.isHorizontal && !servesAhead_;
  teleportImage_.scaleX = isMirrored ? -1 : 1;
  // Mirroring alone would put the picture to the left of its cell. With this pivot, its left edge
  // lands at TILE_WIDTH and its right edge at 0.
  teleportImage_.pivotX = isMirrored ? TILE_WIDTH : 0;

  camera.place(teleportImage_, corner + Point{0, TILE_HEIGHT});
  camera.place(shadowImage_, corner + Point{0, SHADOW_TOP});
  if (teleportBottomImage_) camera.place(*teleportBottomImage_, corner + Point{0, SILL_TOP});
  if (darkImage_) {
    darkImage_->visible = !servesAhead_;
    // The pivot of -1 cancels out in the drawing: placed at 21, the sill still shows at 22, level
    // with the one behind the world.
    camera.place(*darkImage_, corner + Point{0, SILL_TOP + darkImage_->pivotY});
  }
}

}  // namespace vormelind
