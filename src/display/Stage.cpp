/*
 * Routes one finger's touches through the tree and gathers the picture to draw. Began picks a
 * target by hitTest, and the later phases go to that same target wherever the finger moves.
 */
#include "display/Stage.h"

namespace vormelind {
namespace {

// The chain is noted first, since a listener may rearrange or destroy any link of it.
void bubble(DisplayObject* target, const Stage& stage, const Touch& touch) {
  std::vector<Watch<DisplayObject>> chain;
  for (DisplayObject* link = target; link && link != &stage; link = link->parent()) chain.emplace_back(link);
  for (const Watch<DisplayObject>& link : chain) {
    if (link) link->touched.emit(touch);
  }
}

}  // namespace

void Stage::handleTouch(const Touch& touch) {
  const bool begins = touch.phase == TouchPhase::Began;
  if (begins == isDown_) return;
  if (begins && !area().contains(touch.location)) return;

  if (begins) target_ = hitTest(touch.location);
  // Settled before any listener runs, so one that calls cancelTouch() during Ended finds the
  // finger up and the call is dropped.
  isDown_ = begins || touch.phase == TouchPhase::Moved;
  lastLocation_ = touch.location;

  // A target taken off the stage hears one Cancelled and nothing more of this touch.
  if (target_ && !contains(*target_)) {
    bubble(target_.get(), *this, {TouchPhase::Cancelled, touch.location});
    target_ = {};
  }
  bubble(target_.get(), *this, touch);
  touched.emit(touch);
}

void Stage::render(DrawList& list) const {
  list.clear();
  paint({list});
  std::erase_if(list, [&](const DrawQuad& quad) { return !quad.transform.bounds(quad.source).intersects(area()); });
}

}  // namespace vormelind
