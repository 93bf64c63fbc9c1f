/*
 * Each touch heard goes through follow, which picks the look and, on a lift within the bounds,
 * fires the handler.
 */
#include "display/Button.h"

namespace vormelind {

Button::Button(const Texture& released, const Texture& pressed)
    : Image(released),
      released_(&released),
      pressed_(&pressed),
      touches_(touched.listen([this](const Touch& touch) { follow(touch); })) {}

void Button::setStates(const Texture& released, const Texture& pressed) {
  // Only the addresses are kept, so both textures must outlive their use here.
  released_ = &released;
  pressed_ = &pressed;
  showPressed(isPressed_);
}

void Button::follow(const Touch& touch) {
  const bool isUnderFinger = visible && touchable && stageBounds().contains(touch.location);
  // Sliding off shows the released look, and sliding back on the pressed one.
  showPressed(isUnderFinger && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved));
  if (isUnderFinger && touch.phase == TouchPhase::Ended && onTriggered) {
    const auto handler = onTriggered;  // A copy, which outlives a button that it destroys.
    handler();
  }
}

void Button::showPressed(bool pressed) {
  isPressed_ = pressed;
  setTexture(pressed ? *pressed_ : *released_);
}

}  // namespace vormelind
