/*
 * Walks a display tree and gathers complaints about its texts in one shared list. The recursion in
 * collectFaults carries the nearest enclosing BluePanel down with it, and textFaults starts it
 * with no panel, so a text outside of panels is not tested for sticking out.
 */
#include "support/TextCheck.h"

#include "display/TextField.h"
#include "interfaces/Buttons.h"
#include "interfaces/panels/BluePanel.h"

namespace vormelind {
namespace {

bool sticksOut(const TextField& field, const BluePanel& frame) {
  // Goes from the field to the stage and from there into the panel, where the frame runs from 0,0
  // to WIDTH,HEIGHT wherever the panel stands.
  const Rect text = (frame.stageTransform().inverse() * field.stageTransform()).bounds(field.textBounds());
  return text.x < 0 || text.y < 0 || text.right() > frame.WIDTH || text.bottom() > frame.HEIGHT;
}

void collectFaults(const DisplayObject& object, const BluePanel* frame, std::vector<std::string>& faults) {
  if (const auto* const field = dynamic_cast<const TextField*>(&object)) {
    if (field->text().empty()) faults.emplace_back("a text is empty");
    if (!field->showsAllItsText()) faults.push_back("does not show in full: " + field->text());
    if (frame && sticksOut(*field, *frame)) faults.push_back("sticks out of its panel: " + field->text());
  } else if (const auto* const button = dynamic_cast<const TextButton*>(&object)) {
    // A button judges its own label and is not descended into, so the label is not held against
    // the panel's edges.
    if (!button->showsAllItsText()) faults.push_back("does not show in full: the label of " + button->name);
  } else if (const auto* const container = dynamic_cast<const Container*>(&object)) {
    const auto* const panel = dynamic_cast<const BluePanel*>(container);
    // An inner panel replaces the outer one for all that lies below it.
    for (const DisplayObject* child : container->children()) collectFaults(*child, panel ? panel : frame, faults);
  }
}

}  // namespace

std::vector<ReplayOptions> everyLanguageAndShape() {
  std::vector<ReplayOptions> all;
  for (const char* language : {"en", "fr", "it", "de", "es", "pt"}) {
    for (const Size size : {ReplayOptions::WIDE, ReplayOptions::NARROW}) {
      all.push_back({.size = size, .language = language});
    }
  }
  return all;
}

std::vector<std::string> textFaults(const DisplayObject& root) {
  std::vector<std::string> faults;
  collectFaults(root, nullptr, faults);
  return faults;
}

}  // namespace vormelind
