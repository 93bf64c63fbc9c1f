// The window's renderer, run in software: it paints in logical pixels, and what it keeps is what it would paint afresh.
#include <gtest/gtest.h>

#include "display/Image.h"
#include "platform/sdl/Renderer.h"
#include "replay/Replay.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

// Draws the replay's stage each frame twice: by a renderer that goes on from the frame before and draws only when
// the picture has changed, and by a new one.
class TwoPainters {
 public:
  TwoPainters(Size screen, Size logical) : kept_(screen), afresh_(screen), renderer_(*kept_.renderer, logical) {}

  int paintedFrames = 0;
  int keptFrames = 0;

  void play(Replay& replay, int frames, Size screen) {
    const Viewport viewport(replay.main.viewport.logical, screen);
    const double stageScale = replay.main.viewport.scale;
    for (int frame = 0; frame < frames; ++frame) {
      replay.wait(1);
      if (renderer_.capture(replay.main.stage, stageScale)) {
        renderer_.draw(viewport);
        SDL_RenderFlush(kept_.renderer.get());
        EXPECT_LE(renderer_.drawCalls(), Renderer::MOST_DRAW_CALLS);
        ++paintedFrames;
      } else {
        ++keptFrames;
      }
      Renderer fresh(*afresh_.renderer, viewport.logical);
      fresh.capture(replay.main.stage, stageScale);
      fresh.draw(viewport);
      SDL_RenderFlush(afresh_.renderer.get());
      ASSERT_TRUE(kept_.pixels == afresh_.pixels) << "frame " << replay.frame() << " of " << replay.screen();
    }
  }

 private:
  Canvas kept_;
  Canvas afresh_;
  Renderer renderer_;
};

TEST(Renderer, KeepsThePictureOnlyWhileItWouldPaintTheSame) {
  // The second screen is wider than the game's, and has bars; on it the stage is shown larger than it was laid out.
  for (const Size screen : {ReplayOptions::WIDE, Size{1200, 640}}) {
    TwoPainters painters(screen, {SharedSettings::WIDE_WIDTH, SharedSettings::LOGICAL_HEIGHT});
    {
      Replay replay;
      replay.wait(200);
      painters.play(replay, 20, screen);  // The title.
      replay.tap({142, 80});
      painters.play(replay, 40, screen);  // The menu, then its next chapter.
      replay.tap({270, 80});
      painters.play(replay, 30, screen);
    }
    Replay replay({.level = 19});
    painters.play(replay, 40, screen);
    replay.slide({5, 4}, RIGHT, 2);
    painters.play(replay, 20, screen);
    EXPECT_GT(painters.paintedFrames, 40) << screen.width;
    EXPECT_GT(painters.keptFrames, 4) << screen.width;
  }
}

TEST(Renderer, PaintsNothingFinerThanALogicalPixel) {
  Bitmap white(1, 1, Pixel::of(WHITE));
  const Texture dot{&white, 0, 0, 1, 1};
  constexpr double SCALE = 4;
  Stage stage({12, 4}, BLACK);
  auto& layer = stage.add<Container>();
  layer.setScale(SCALE);
  auto& image = layer.add<Image>(dot, 0, 0);

  Canvas screen({12, 4});
  Renderer renderer(*screen.renderer, {3, 1});
  const auto litColumns = [&](double x) {
    image.x = x;
    renderer.capture(stage, SCALE);
    renderer.draw(Viewport({3, 1}, {12, 4}));
    SDL_RenderFlush(screen.renderer.get());
    std::string columns;
    for (int column = 0; column < 12; ++column) {
      for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(screen.pixels.at(column, row), screen.pixels.at(column, 0)) << x;
      }
      columns += screen.pixels.at(column, 0).colour() == WHITE ? '#' : '.';
    }
    return columns;
  };
  EXPECT_EQ(litColumns(0), "####........");
  EXPECT_EQ(litColumns(1.2), "....####....");  // A fifth of a logical pixel on: four pixels on the screen.
  EXPECT_EQ(litColumns(1.6), "........####");
  EXPECT_FALSE(renderer.capture(stage, SCALE)) << "the same picture again";
  image.x = 1.7;
  EXPECT_FALSE(renderer.capture(stage, SCALE)) << "moved, but within the same logical pixel";
}

}  // namespace
}  // namespace vormelind
