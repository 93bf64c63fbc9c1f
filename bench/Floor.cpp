// The least that a window of the game's size can cost: a bare SDL program that opens the same window and the
// loudspeaker, and shows one flat picture enlarged to fill it, 30 times a second. The window's cost is measured
// against it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

int main() {
  constexpr int WIDTH = 1136;
  constexpr int HEIGHT = 640;
  constexpr int SCALE = 4;
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
  SDL_Window* const window = SDL_CreateWindow("floor", 0, 0, WIDTH, HEIGHT, 0);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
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
