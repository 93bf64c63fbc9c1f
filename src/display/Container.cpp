/*
 * Keeps an ordered list of children that it does not own, and paints them first to last, so that
 * later ones lie on top and are tried first for a hit. Clipping, flattening and brightening share
 * one Effects record, made when first needed. Painting narrows the clip, then sends the children,
 * or their recorded quads, straight to the painter or by way of a brightened texture.
 */
#include "display/Container.h"

#include <algorithm>
#include <optional>

#include "display/RenderTexture.h"

namespace vormelind {

struct Container::Effects {
  Rect clip = Painter::EVERYWHERE;
  std::optional<DrawList> flattened;
  double brightness = 0;
  std::optional<RenderTexture> brightened;
};

Container::Container() = default;

Container::~Container() {
  // Children may outlive the container, and must not be left pointing at it.
  for (DisplayObject* child : children_) child->parent_ = nullptr;
  children_.clear();
}

void Container::addChild(DisplayObject& child) { addChildAt(child, numChildren()); }

void Container::addChildAt(DisplayObject& child, int index) {
  // Taken out first, so that `index` counts the children left: the first of three, moved to index
  // 3, lands at 2, the end.
  child.removeFromParent();
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), &child);
  child.parent_ = this;
}

void Container::removeChild(DisplayObject& child) {
  if (std::erase(children_, &child) > 0) child.parent_ = nullptr;
}

bool Container::contains(const DisplayObject& object) const {
  return &object == this || (object.parent() && contains(*object.parent()));
}

void Container::clipTo(const Rect& stageRect) { effects().clip = stageRect; }

void Container::flatten() {
  DrawList quads;
  // Or paintChildren would replay the old recording instead of visiting the children.
  effects().flattened.reset();
  paintChildren({quads});
  effects().flattened = std::move(quads);
}

void Container::setBrightness(double brightness) {
  effects().brightness = brightness;
  if (brightness <= 0) effects().brightened.reset();
}

double Container::brightness() const { return effects_ ? effects_->brightness : 0; }

Rect Container::localBounds() const {
  // Unset until the first child, lest an empty rectangle at the origin stretch the bounds.
  std::optional<Rect> all;
  for (const DisplayObject* child : children_) {
    const Rect bounds = child->transform().bounds(child->localBounds());
    all = all ? all->joinedWith(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

DisplayObject* Container::hitContent(Point point) {
  // The clip is in stage coordinates, `point` in the container's own.
  if (effects_ && !effects_->clip.contains(stageTransform().apply(point))) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (DisplayObject* const hit = (*child)->hitTest(point)) return hit;
  }
  return nullptr;
}

void Container::paintContent(const Painter& painter) const {
  Painter clipped = painter;
  if (effects_) clipped.clip = painter.clip.intersection(effects_->clip);
  if (brightness() > 0) {
    paintBrightened(clipped);
  } else {
    paintChildren(clipped);
  }
}

Container::Effects& Container::effects() {
  if (!effects_) effects_ = std::make_unique<Effects>();
  return *effects_;
}

void Container::paintChildren(const Painter& painter) const {
  if (effects_ && effects_->flattened) {
    for (const DrawQuad& quad : *effects_->flattened) painter.add(quad);
  } else {
    for (const DisplayObject* child : children_) child->paint(painter);
  }
}

// A tint can only darken, so the children are drawn into a texture whose pixels are then raised.
void Container::paintBrightened(const Painter& painter) const {
  const Rect bounds = localBounds();
  // Rounded outward to whole pixels: bounds from 2.5 to 10.25 give a corner at 2 and a width of
  // ceil(8.25) = 9.
  const Point corner{std::floor(bounds.x), std::floor(bounds.y)};
  DrawList quads;
  paintChildren({.list = quads, .transform = Transform::translation(corner * -1)});

  // Kept in the effects because the quad added below points at its texture, which must outlast
  // this call. The next brightened paint replaces it.
  RenderTexture& canvas = effects_->brightened.emplace(wholePart(std::ceil(bounds.right() - corner.x)),
                                                       wholePart(std::ceil(bounds.bottom() - corner.y)));
  canvas.draw(quads);
  canvas.brighten(effects_->brightness);
  painter.add({&canvas.texture(), canvas.texture().area(), Transform::translation(corner)});
}

}  // namespace vormelind
