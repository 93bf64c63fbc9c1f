// The host on SDL: a window with its events, and what the system knows of the player.
#include <random>
#include <utility>

#include "platform/Assets.h"
#include "platform/Host.h"
#include "platform/sdl/Hush.h"
#include "platform/sdl/MixerSpeaker.h"
#include "platform/sdl/Pointer.h"
#include "platform/sdl/Renderer.h"
#include "utils/Log.h"

namespace vormelind {
namespace {

constexpr const char* NO_DISPLAY = "cannot open a window";

struct Library {
  Library() {
    const Hush hush;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, NO_DISPLAY);
    // Left to itself, SDL would rather draw into nothing than fail.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error(std::string(NO_DISPLAY) + ": there is no display");
    }
  }
  ~Library() { SDL_Quit(); }
};

Size desktopSize() {
  SDL_DisplayMode mode;
  require(SDL_GetDesktopDisplayMode(0, &mode) == 0, NO_DISPLAY);
  return {mode.w, mode.h};
}

SDL_Window* openWindow(Size size, bool fullScreen) {
  return require(SDL_CreateWindow("Vormelind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                                      (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
                 NO_DISPLAY);
}

void giveIcon(SDL_Window& window) {
  Bitmap icon = decodePng(asset("Icon.png"));
  SDL_SetWindowIcon(&window, surfaceOf(icon).get());
}

std::string preferredLanguage() {
  const SdlPointer<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "";
}

Storage playersFolder() {
  const SdlPointer<char, SDL_free> path(SDL_GetPrefPath("tamblewick", "vormelind"));
  if (!path) Log.Warn(std::string("progress will not be saved: ") + SDL_GetError());
  return Storage(path ? path.get() : "");
}

void openAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log.Warn("cannot open " + address + ": " + SDL_GetError());
}

class SdlHost : public Host {
 public:
  explicit SdlHost(std::optional<Size> window)
      : screen_(window ? *window : desktopSize()),
        window_(openWindow(screen_, !window)),
        target_(require(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), NO_DISPLAY)) {
    giveIcon(*window_);
  }

  Device device() override {
    return {screen_, preferredLanguage(), std::random_device()(), speaker_, playersFolder(), openAddress};
  }

  bool pollEvents(const Viewport& viewport, const Listener& listener, bool wait) override {
    if (wait) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: followWindow(event.window, listener); break;
        case SDL_APP_WILLENTERBACKGROUND: toBackground(listener); break;
        case SDL_APP_DIDENTERFOREGROUND: toForeground(listener); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: renderer_.reset(); break;
        default: followPointer(event, viewport, listener);
      }
    }
    return true;
  }

  void show(const Stage& stage, const Viewport& viewport) override {
    if (!renderer_) {
      renderer_.emplace(*target_, viewport.logical);
      isStale_ = true;
    }
    const bool changed = renderer_->capture(stage, viewport.scale);
    if (!std::exchange(isStale_, false) && !changed) return;
    Size pixels;
    SDL_GetRendererOutputSize(target_.get(), &pixels.width, &pixels.height);
    renderer_->draw(Viewport(viewport.logical, pixels));
    SDL_RenderPresent(target_.get());
  }

 private:
  void followWindow(const SDL_WindowEvent& event, const Listener& listener) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: return toBackground(listener);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return toForeground(listener);
      default: isStale_ = true;
    }
  }

  void followPointer(const SDL_Event& event, const Viewport& viewport, const Listener& listener) {
    Size window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    const auto touch = pointer_.follow(event, window);
    if (!touch) return;
    const Viewport shown(viewport.logical, window);
    const Point corner{static_cast<double>(shown.left), static_cast<double>(shown.top)};
    listener.touch({touch->phase, (touch->location - corner) * (viewport.scale / shown.scale)});
  }

  void toBackground(const Listener& listener) {
    listener.background();
    pointer_.release();
    speaker_.close();
  }

  void toForeground(const Listener& listener) {
    speaker_.open();
    listener.foreground();
  }

  Library library_;
  Size screen_;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> target_;
  std::optional<Renderer> renderer_;  // Made anew when the graphics context has been lost.
  MixerSpeaker speaker_;
  Pointer pointer_;
  bool isStale_ = true;  // The window needs drawing even if the picture is the same.
};

}  // namespace

std::unique_ptr<Host> Host::open(std::optional<Size> window) { return std::make_unique<SdlHost>(window); }

}  // namespace vormelind
