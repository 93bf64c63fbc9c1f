/*
 * Gives creatures their walk, their turns and their animations by facing. update lets the current
 * state set the velocity and only then adds it to the position, so walk can test the cell ahead
 * and cancel the move in time. A blocked way leads from collisionDetection to collisionResponse,
 * which turns the creature or performs STUCK_ACTION. The sprite is held at a frame for the facing,
 * and its inner handle at one for the animation, whose clip then plays.
 */
#include "entities/Entity.h"

#include "levels/Level.h"
#include "services/TextureManager.h"

namespace vormelind {
namespace {

// A layout that names no direction gives 0.
constexpr Direction wrapped(int direction) {
  return direction > RIGHT ? DOWN : direction < DOWN ? RIGHT : static_cast<Direction>(direction);
}

}  // namespace

Entity::Entity(Level& level, double x, double y, int direction, const Body& body)
    : xPos(x),
      yPos(y),
      movementIntersectionXPos(x),
      movementIntersectionYPos(y),
      entitySprite(body.sprite),
      shadowImage(TextureManager.sTextureAtlas.getTexture(body.shadow.pictures[Utils.Chapter() - 1])),
      level_(level),
      speed_(body.speed),
      shadowShift_(body.shadow.offset),
      originalDirection_(wrapped(direction)) {
  Utils.world->addChild(entitySprite);
  Utils.shadows->addChild(shadowImage);
  stateMachine.setState(IS_INTRO_STATE);
}

void Entity::levelStart() {
  // Turned first, so that the animation which the next state starts is played in the new facing.
  changeDirection(originalDirection_);
  perform(END_ACTION);
}

void Entity::update() {
  stateStep();
  xPos += xVel_;
  yPos += yVel_;
}

void Entity::hurt(Death variation) {
  // Set before the action, because the entry function of the death state may already read it, as
  // the hero's does.
  deathVariation_ = variation;
  perform(GAME_OVER_ACTION);
}

void Entity::updateScreenPosition(const ScreenCamera& camera) {
  camera.place(entitySprite, position());
  entitySprite.updateScreenPosition();
  shadowImage.moveTo(entitySprite.x + shadowShift_.x, entitySprite.y + shadowShift_.y);
}

// The velocity decides nothing: a walker sets it anew in every update, and everyone else stands still.
void Entity::addTo(Fingerprint& print) const {
  print.add(DIRECTION, stateMachine.currentState.id());
  print.addRunning(xPos, 1 / VERTICAL_PACE);
  print.addRunning(yPos);
  print.addRunning(timer_);
}

void Entity::setRules(std::initializer_list<Rule> rules) {
  for (const Rule& rule : rules) stateMachine.setRule(rule.from, rule.action, rule.to);
}

void Entity::walk() {
  xVel_ = stepX(DIRECTION) * speed_;
  // A speed of 1.5 gives 1.125 pixels an update up or down.
  yVel_ = stepY(DIRECTION) * speed_ * VERTICAL_PACE;
  collisionDetection();
}

void Entity::collisionDetection() {
  const Cell ahead = probeCell();
  if (!isBlocked(ahead)) return;
  // Flush first, so that the response looks at the neighbours of the cell in which the walker
  // really stands. The velocity is now 0, so a new direction takes effect in the next walk.
  stopFlushAgainst(ahead);
  collisionResponse(ahead);
}

// Walkers try their right hand, then their left, then the way back.
void Entity::collisionResponse(Cell /*obstacle*/) {
  for (const Direction turn : {rightOf(DIRECTION), leftOf(DIRECTION), opposite(DIRECTION)}) {
    if (canTurnTo(turn)) {
      changeDirection(turn);
      return;
    }
  }
  perform(STUCK_ACTION);
}

bool Entity::canTurnTo(Direction direction) const { return tileAt(centreCell().neighbour(direction)) == Tile::Free; }

bool Entity::hasWayOut() const { return canTurnTo(DOWN) || canTurnTo(LEFT) || canTurnTo(UP) || canTurnTo(RIGHT); }

void Entity::changeDirection(Direction direction) {
  // Both are read before the facing changes, since that puts another handle and clip on show.
  // frameIndex counts from 0 and playFromFrame from 1, so index 3 resumes at frame 4.
  const int animation = entitySprite.gfxHandle().frame();
  const int frameOnShow = clip().frameIndex() + 1;
  DIRECTION = direction;
  entitySprite.holdAtFrame(direction);
  play(animation, frameOnShow);
}

Cell Entity::probeCell() const {
  // A step of 1 gives the far side, -1 gives 0, and 0 gives the middle. With a step of 1 along x
  // and 0 along y, this is the middle of the right side.
  const Point leadingEdge{(1 + stepX(DIRECTION)) * HALF_TILE.x, (1 + stepY(DIRECTION)) * HALF_TILE.y};
  return cellAt(position() + (leadingEdge + Point{xVel_, yVel_}));
}

// This is a step backwards if the obstacle appeared when the walker was already partly in its cell.
void Entity::stopFlushAgainst(Cell obstacle) {
  // Only the axis of travel is snapped; the other coordinate stays as it is.
  const Cell before = obstacle.neighbour(opposite(DIRECTION));
  if (isHorizontal(DIRECTION)) {
    xPos = before.column * WIDTH;
  } else {
    yPos = before.row * HEIGHT;
  }
  stop();
}

Tile Entity::tileAt(Cell cell) const { return level_.levelData.getTileValueAt(cell); }

bool Entity::isBlocked(Cell cell) const { return isCollision(tileAt(cell)); }

bool Entity::testPoint(const Rect& area, Point point) {
  movementIntersectionXPos = point.x;
  movementIntersectionYPos = point.y;
  return area.contains(point);
}

void Entity::play(int animation, int fromFrame) {
  // The animation is chosen first, because clip() looks up the clip of the one on show.
  entitySprite.gfxHandle().holdAtFrame(animation);
  clip().playFromFrame(fromFrame);
}

void Entity::endWithClip() {
  if (clip().isFinished()) perform(END_ACTION);
}

}  // namespace vormelind
