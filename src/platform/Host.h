// The real machine: its window, its loudspeaker and its player's folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "display/Stage.h"
#include "platform/Device.h"
#include "platform/Viewport.h"

namespace vormelind {

// Only one may live at a time.
class Host {
 public:
  // What the player does. Foreground and background may be told more than once.
  struct Listener {
    std::function<void(const Touch&)> touch;  // In stage pixels.
    std::function<void()> foreground;
    std::function<void()> background;
  };

  // Opens a window of that size, or a full screen. Throws std::runtime_error if there is no display.
  static std::unique_ptr<Host> open(std::optional<Size> window);
  virtual ~Host() = default;

  virtual Device device() = 0;
  // Tells `listener` what has happened; with `wait` it first sleeps until something has. False once the player quits.
  virtual bool pollEvents(const Viewport& viewport, const Listener& listener, bool wait) = 0;
  // Shows the stage, which was laid out for `viewport`, in the window as large as that now is.
  virtual void show(const Stage& stage, const Viewport& viewport) = 0;
};

}  // namespace vormelind
