/*
 * Turns SDL's mouse and finger events into one stream of touches. `follow` sorts out the event and
 * brings it to window coordinates, and `admit` lets it through only if its source holds the touch.
 */
#include "platform/sdl/Pointer.h"

namespace vormelind {

std::optional<Touch> Pointer::follow(const SDL_Event& event, Size window) {
  const auto mouse = [&](TouchPhase phase, Uint32 which, double x, double y) {
    const bool echoesAFinger = which == SDL_TOUCH_MOUSEID;
    return echoesAFinger ? std::nullopt : admit({SDL_MOUSE_TOUCHID, 0}, phase, {x, y});
  };
  const auto button = [&](TouchPhase phase) {
    const SDL_MouseButtonEvent& click = event.button;
    return click.button == SDL_BUTTON_LEFT ? mouse(phase, click.which, click.x, click.y) : std::nullopt;
  };
  const auto finger = [&](TouchPhase phase) {
    const SDL_TouchFingerEvent& tip = event.tfinger;
    const bool echoesTheMouse = tip.touchId == SDL_MOUSE_TOUCHID;
    // SDL gives a finger's place as a fraction of the window, so 0.25 across a window 800 wide
    // becomes 200.
    const Point location{static_cast<double>(tip.x) * window.width, static_cast<double>(tip.y) * window.height};
    return echoesTheMouse ? std::nullopt : admit({tip.touchId, tip.fingerId}, phase, location);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
    case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    default: return std::nullopt;
  }
}

std::optional<Touch> Pointer::admit(Holder who, TouchPhase phase, Point location) {
  // A second finger finds the holder already set and fails the next test. So does a mouse that
  // moves while nobody holds the touch, since an empty holder equals no one.
  if (phase == TouchPhase::Began && !holder_) holder_ = who;
  if (holder_ != who) return std::nullopt;
  if (phase == TouchPhase::Ended) release();
  return Touch{phase, location};
}

}  // namespace vormelind
