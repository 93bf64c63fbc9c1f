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

  // How the picture reaches the window.
  enum class Drawing {
    AUTOMATIC,  // On the graphics card if there is a real one, else in software.
    GPU,        // Through the graphics card's renderer, whatever does its work.
    SOFTWARE,   // By the CPU, straight into the window's own pixels.
  };

  // Opens a window of that size, or a full screen. Throws std::runtime_error if there is no display, or if the
  // graphics card's renderer was asked for and cannot be had.
  static std::unique_ptr<Host> open(std::optional<Size> window, Drawing drawing = Drawing::AUTOMATIC);
  virtual ~Host() = default;

  virtual Device device() = 0;
  // Tells `listener` what has happened; with `wait` it first sleeps until something has. False once the player quits.
  virtual bool pollEvents(const Viewport& viewport, const Listener& listener, bool wait) = 0;
  // Shows the stage, which was laid out for `viewport`, in the window as large as that now is.
  virtual void show(const Stage& stage, const Viewport& viewport) = 0;
};

}  // namespace vormelind
