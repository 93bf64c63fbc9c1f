// The host on SDL: a window with its events, and what the system knows of the player.
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Assets.h"
#include "platform/Host.h"
#include "platform/sdl/Hush.h"
#include "platform/sdl/MixerSpeaker.h"
#include "platform/sdl/Pointer.h"
#include "platform/sdl/Presenter.h"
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

// The few large blocks, an atlas's pixels or a picture, are taken from the system and go back to it when freed. Left to
// itself, the C library takes them from its heap once it has freed one such block, and there a block freed between two
// that live stays the program's.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int LARGE = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, LARGE);
#endif
}

using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

// Whether the system knows of any graphics card at all. Where it knows of none, GL can only be done on the CPU, and
// even asking it for its name would load it, which costs more memory than the whole game.
bool mayHaveGraphicsCard() {
#ifdef __linux__
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
  for (const auto& device : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = device.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
#else
  return true;
#endif
}

// The name that the GL behind `renderer` gives itself, as "llvmpipe (LLVM 15.0.6, 256 bits)"; empty if it is no GL.
std::string glRendererName(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* const name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether a GL of that name does its work on the CPU.
bool isDoneOnTheCpu(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  constexpr std::array<std::string_view, 6> EMULATORS{"llvmpipe", "softpipe",    "software",
                                                      "swrast",   "swiftshader", "basic render"};
  return std::ranges::any_of(EMULATORS, [&](std::string_view emulator) { return name.find(emulator) != name.npos; });
}

// The graphics card's renderer; none if it cannot be had or, unless it is asked for, if a GL on the CPU is behind it.
// Drawing in software then costs a fraction of what such a GL does.
RendererPointer graphicsCard(SDL_Window& window, Host::Drawing drawing) {
  const bool isAsked = drawing == Host::Drawing::GPU || SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!isAsked && !mayHaveGraphicsCard()) {
    Log.Debug("drawing in software: there is no graphics card");
    return nullptr;
  }
  RendererPointer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    if (drawing == Host::Drawing::GPU)
      throw std::runtime_error(std::string("cannot draw on the graphics card: ") + SDL_GetError());
    Log.Debug(std::string("drawing in software: ") + SDL_GetError());
    return nullptr;
  }
  const std::string name = glRendererName(*renderer);
  if (drawing != Host::Drawing::GPU && isDoneOnTheCpu(name)) {
    Log.Debug("drawing in software: the GL is " + name);
    return nullptr;
  }
  Log.Debug("drawing on the graphics card" + (name.empty() ? "" : ", through " + name));
  return renderer;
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
  SdlHost(std::optional<Size> window, Drawing drawing)
      : screen_(window ? *window : desktopSize()), window_(openWindow(screen_, !window)) {
    giveIcon(*window_);
    if (drawing != Drawing::SOFTWARE) target_ = graphicsCard(*window_, drawing);
    if (!target_) {
      if (drawing == Drawing::SOFTWARE) Log.Debug("drawing in software, as asked");
      // Or SDL would copy the window's pixels through GL, on the CPU again.
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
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
        case SDL_RENDER_DEVICE_RESET:
          renderer_.reset();
          onTarget_.reset();
          break;
        default: followPointer(event, viewport, listener);
      }
    }
    return true;
  }

  void show(const Stage& stage, const Viewport& viewport) override {
    if (!renderer_) {
      renderer_.emplace(viewport.logical);
      isStale_ = true;
    }
    const bool changed = renderer_->capture(stage, viewport.scale);
    const bool isStale = std::exchange(isStale_, false);
    if (!isStale && !changed) return;
    renderer_->paint();
    target_ ? showOnTarget(viewport.logical) : showInSurface(viewport.logical, isStale);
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

  void showOnTarget(Size logical) {
    if (!onTarget_) onTarget_.emplace(*target_);
    Size pixels;
    SDL_GetRendererOutputSize(target_.get(), &pixels.width, &pixels.height);
    onTarget_->present(*renderer_, Viewport(logical, pixels), false);
    SDL_RenderPresent(target_.get());
  }

  // Only what changed is sent to the window, unless the window has lost what it showed.
  void showInSurface(Size logical, bool isStale) {
    SDL_Surface* const surface = require(SDL_GetWindowSurface(window_.get()), "cannot draw into the window");
    const bool isWhole = isStale || std::exchange(surface_, surface) != surface;
    const auto changed = inSurface_.present(*renderer_, logical, *surface, isWhole);
    if (isWhole) {
      SDL_UpdateWindowSurface(window_.get());
    } else if (!changed.empty()) {
      SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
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
  RendererPointer target_;            // The graphics card's; none when the window is drawn in software.
  std::optional<Renderer> renderer_;  // Made anew when the graphics context has been lost.
  std::optional<TargetPresenter> onTarget_;
  SurfacePresenter inSurface_;
  SDL_Surface* surface_ = nullptr;  // The window's, when it was last drawn into.
  MixerSpeaker speaker_;
  Pointer pointer_;
  bool isStale_ = true;  // The window needs drawing even if the picture is the same.
};

}  // namespace

std::unique_ptr<Host> Host::open(std::optional<Size> window, Drawing drawing) {
  giveLargeBlocksBack();
  return std::make_unique<SdlHost>(window, drawing);
}

}  // namespace vormelind
