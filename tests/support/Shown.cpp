/*
 * Walks the display tree from the stage and finds what shows by its name, text or picture. The
 * lookups all rest on shownIn and walk the tree anew, so their answers hold only for the current
 * frame. A press turns a name into a tap through findShown, boundsOf and middleOf.
 */
#include "support/Shown.h"

#include <stdexcept>

#include "display/Image.h"
#include "display/TextField.h"
#include "services/Utils.h"

namespace vormelind {

std::vector<const DisplayObject*> shownIn(const DisplayObject& root) {
  // A hidden object hides its whole subtree, even children that are marked visible themselves.
  if (!root.visible) return {};
  std::vector<const DisplayObject*> shown{&root};
  if (const auto* const container = dynamic_cast<const Container*>(&root)) {
    for (const DisplayObject* child : container->children()) std::ranges::copy(shownIn(*child), back_inserter(shown));
  }
  return shown;
}

const DisplayObject* findShown(std::string_view name) {
  const DisplayObject* found = nullptr;
  for (const DisplayObject* object : shownIn(*Utils.rootStage)) {
    // There is no early return: the walk goes back to front, so the last match is the frontmost
    // one.
    if (object->name == name) found = object;
  }
  return found;
}

std::vector<std::string> shownTexts() {
  std::vector<std::string> texts;
  for (const DisplayObject* object : shownIn(*Utils.rootStage)) {
    if (const auto* const field = dynamic_cast<const TextField*>(object)) texts.push_back(field->text());
  }
  return texts;
}

std::vector<std::string> shownPictures() {
  std::vector<std::string> pictures;
  for (const DisplayObject* object : shownIn(*Utils.rootStage)) {
    if (const auto* const image = dynamic_cast<const Image*>(object)) pictures.push_back(image->texture().name);
  }
  return pictures;
}

Rect boundsOf(std::string_view name) {
  const DisplayObject* const object = findShown(name);
  if (!object) throw std::runtime_error(std::string("nothing on the stage is named ").append(name));
  // Stage bounds are scaled by GFX_INV_SCALE to reach the logical pixels in which taps are given.
  return Transform::scaling(Utils.GFX_INV_SCALE, Utils.GFX_INV_SCALE).bounds(object->stageBounds());
}

Point middleOf(std::string_view name) {
  const Rect bounds = boundsOf(name);
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void press(Replay& replay, std::string_view name) { replay.tap(middleOf(name)); }

}  // namespace vormelind
