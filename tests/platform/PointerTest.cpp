/*
 * Feeds one Pointer a run of SDL events and checks after each whether it gives a touch, and in
 * which phase. Its state carries over from row to row: the finger or left button that comes down
 * first holds the touch until it is lifted.
 */
#include "platform/sdl/Pointer.h"

#include <gtest/gtest.h>

namespace vormelind {
namespace {

// Fingers are placed by fractions of the window: 0.5 of 200 and 0.25 of 100 give the same 100, 25
// that click() states in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID which, SDL_TouchID device = 1) {
  return {.tfinger = {.type = type, .touchId = device, .fingerId = which, .x = 0.5F, .y = 0.25F}};
}

SDL_Event click(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = 100, .y = 25}};
}

TEST(Pointer, WhoeverComesDownFirstIsTheOneTouch) {
  using enum TouchPhase;
  // SDL can echo touches as mouse events under SDL_TOUCH_MOUSEID, and the mouse as touches under
  // SDL_MOUSE_TOUCHID; neither echo may begin a touch.
  const std::pair<SDL_Event, std::optional<TouchPhase>> story[] = {
      {{.motion = {.type = SDL_MOUSEMOTION}}, {}},
      {click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), {}},
      {click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}},
      {finger(SDL_FINGERDOWN, 7), Began},
      {finger(SDL_FINGERDOWN, 8), {}},
      {click(SDL_MOUSEBUTTONDOWN), {}},
      {finger(SDL_FINGERMOTION, 7), Moved},
      {click(SDL_MOUSEBUTTONUP), {}},
      {finger(SDL_FINGERUP, 7), Ended},
      {finger(SDL_FINGERMOTION, 8), {}},
      {finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID), {}},
      {click(SDL_MOUSEBUTTONDOWN), Began},
      {finger(SDL_FINGERUP, 8), {}},
      {click(SDL_MOUSEBUTTONUP), Ended},
  };
  Pointer pointer;
  int step = 0;
  for (const auto& [event, phase] : story) {
    SCOPED_TRACE(++step);
    const auto touch = pointer.follow(event, {200, 100});
    ASSERT_EQ(touch.has_value(), phase.has_value());
    if (!touch) continue;
    EXPECT_EQ(touch->phase, phase);
    EXPECT_EQ(touch->location, (Point{100, 25}));
  }
}

}  // namespace
}  // namespace vormelind
