// The window's renderer, run in software: the picture that it keeps and mends is the one it would paint afresh.
#include <gtest/gtest.h>

#include "platform/sdl/Renderer.h"
#include "replay/Replay.h"

namespace vormelind {
namespace {

// Paints the replay's stage each frame twice: afresh, and by mending the picture of the frame before.
class TwoPainters {
 public:
  explicit TwoPainters(Size screen)
      : afresh_(screen.width, screen.height),
        mended_(screen.width, screen.height),
        afreshSurface_(surfaceOf(afresh_)),
        mendedSurface_(surfaceOf(mended_)),
        afreshTarget_(require(SDL_CreateSoftwareRenderer(afreshSurface_.get()), "cannot draw in software")),
        mendedTarget_(require(SDL_CreateSoftwareRenderer(mendedSurface_.get()), "cannot draw in software")),
        painter_(*afreshTarget_),
        mender_(*mendedTarget_, true) {}

  int mendedFrames = 0;  // Those that the keeping renderer painted in patches.

  // Plays `frames` frames, and checks each.
  void play(Replay& replay, int frames, Size screen) {
    const Viewport viewport(replay.main.viewport.logical, screen);
    const double zoom = viewport.scale / replay.main.viewport.scale;
    for (int frame = 0; frame < frames; ++frame) {
      replay.wait(1);
      painter_.capture(replay.main.stage);
      painter_.draw(viewport, zoom);
      SDL_RenderFlush(afreshTarget_.get());
      if (mender_.capture(replay.main.stage)) {
        mender_.draw(viewport, zoom);
        SDL_RenderFlush(mendedTarget_.get());
        EXPECT_LE(mender_.drawCalls(), Renderer::MOST_DRAW_CALLS);
        mendedFrames += mender_.patches() > 0;
      }
      EXPECT_LE(painter_.drawCalls(), Renderer::MOST_DRAW_CALLS);
      ASSERT_TRUE(afresh_ == mended_) << "frame " << replay.frame() << " of " << replay.screen();
    }
  }

 private:
  Bitmap afresh_;
  Bitmap mended_;
  SdlPointer<SDL_Surface, SDL_FreeSurface> afreshSurface_;
  SdlPointer<SDL_Surface, SDL_FreeSurface> mendedSurface_;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> afreshTarget_;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> mendedTarget_;
  Renderer painter_;
  Renderer mender_;
};

TEST(Renderer, MendsThePictureOfTheMenuAndALevelAsIfPaintedAfresh) {
  // The second screen is wider than the game's, and has bars.
  for (const Size screen : {ReplayOptions::WIDE, Size{1200, 640}}) {
    TwoPainters painters(screen);
    {
      Replay replay;
      replay.wait(200);
      painters.play(replay, 30, screen);  // The title.
      replay.tap({142, 80});
      painters.play(replay, 60, screen);  // The menu, then its next chapter.
      replay.tap({270, 80});
      painters.play(replay, 40, screen);
    }
    Replay replay({.level = 19});
    painters.play(replay, 80, screen);
    replay.slide({5, 4}, RIGHT, 2);
    painters.play(replay, 30, screen);
    replay.slide({5, 6}, DOWN);
    painters.play(replay, 60, screen);
    EXPECT_GT(painters.mendedFrames, 20) << screen.width;
  }
}

}  // namespace
}  // namespace vormelind
