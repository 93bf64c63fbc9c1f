// The least that a window of the game's size can cost: a bare SDL program that opens the same window and the
// loudspeaker, and shows one flat picture enlarged to fill it, 30 times a second. The window's cost is measured
// against it. Given "software", it shows the picture through SDL's software renderer on the window's own pixels, as
// the game does where there is no graphics card; else through SDL's renderer of choice, as the game does on a card.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  constexpr int WIDTH = 1136;
  constexpr int HEIGHT = 640;
  constexpr int SCALE = 4;
  const bool isSoftware = argc > 1 && std::string_view(argv[1]) == "software";
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
  SDL_Window* const window = SDL_CreateWindow("floor", 0, 0, WIDTH, HEIGHT, 0);
  if (isSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // Or SDL copies the pixels through GL.
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, isSoftware ? SDL_RENDERER_SOFTWARE : 0);
  Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
  const std::vector<Uint32> pixels(WIDTH / SCALE * HEIGHT / SCALE, 0xFF50506C);
  SDL_Texture* const picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH / SCALE, HEIGHT / SCALE);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), WIDTH / SCALE * 4);
  const Uint64 start = SDL_GetTicks64();
  for (Uint64 frame = 1;; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const Uint64 due = start + frame * 1000 / 30;
    const Uint64 now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
}
