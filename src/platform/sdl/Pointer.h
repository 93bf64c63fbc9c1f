// Makes one touch out of a mouse and any number of fingers: whichever comes down first holds it until it is lifted.
#pragma once

#include <optional>

#include "display/Touch.h"
#include "platform/sdl/Sdl.h"

namespace vormelind {

class Pointer {
 public:
  // The touch that `event` amounts to, if any, in the coordinates of a window of that size.
  std::optional<Touch> follow(const SDL_Event& event, Size window);
  // Forgets who holds the touch, since its lifting may never be heard.
  void release() { holder_.reset(); }

 private:
  struct Holder {
    SDL_TouchID device;
    SDL_FingerID finger;
    bool operator==(const Holder&) const = default;
  };

  std::optional<Touch> admit(Holder who, TouchPhase phase, Point location);

  std::optional<Holder> holder_;
};

}  // namespace vormelind
