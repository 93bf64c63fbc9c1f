// The window's renderer: it paints in logical pixels, what it keeps is what it would paint afresh, and each way to the
// screen shows the same pixels, whether it is sent the whole picture or only what changed.
#include <gtest/gtest.h>

#include "display/Image.h"
#include "platform/Screenshot.h"
#include "platform/sdl/Presenter.h"
#include "replay/Replay.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

// A screen in the format of a window's, which has no alpha and keeps its colours in another order than a bitmap.
struct WindowSurface {
  explicit WindowSurface(Size size)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)) {}

  Bitmap pixels() const {
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
  }

  SdlPointer<SDL_Surface, SDL_FreeSurface> surface;
};

// Draws the replay's stage each frame three times: by a renderer that goes on from the frame before and paints only
// when the picture has changed, which is shown both through an SDL renderer and by sending a window's pixels only what
// changed; and by a new one, as a screenshot.
class ThreeScreens {
 public:
  explicit ThreeScreens(Size screen) : onTarget_(screen), window_(screen), target_(*onTarget_.renderer) {}

  int paintedFrames = 0;
  int keptFrames = 0;
  int partlySent = 0;  // Frames in which less than the whole picture was sent.

  void play(Replay& replay, int frames, Size screen) {
    const Viewport viewport(replay.main.viewport.logical, screen);
    const double stageScale = replay.main.viewport.scale;
    for (int frame = 0; frame < frames; ++frame) {
      replay.wait(1);
      if (renderer_.capture(replay.main.stage, stageScale)) {
        renderer_.paint();
        EXPECT_LE(renderer_.changes().size(), Renderer::MOST_CHANGES);
        target_.present(renderer_, viewport, false);
        SDL_RenderFlush(onTarget_.renderer.get());
        EXPECT_LE(renderer_.drawCalls() + target_.drawCalls(), Renderer::MOST_DRAW_CALLS);
        const auto sent = inSurface_.present(renderer_, viewport.logical, *window_.surface, false);
        partlySent += sent.size() == 1 && sent[0].w == screen.width && sent[0].h == screen.height ? 0 : 1;
        ++paintedFrames;
      } else {
        ++keptFrames;
      }
      const Bitmap afresh = takeScreenshot(replay.main.stage, viewport.logical, screen);
      for (Pixel& pixel : onTarget_.pixels.pixels) pixel.alpha = 255;
      ASSERT_TRUE(onTarget_.pixels == afresh)
          << "through a renderer, frame " << replay.frame() << " of " << replay.screen();
      ASSERT_TRUE(window_.pixels() == afresh) << "in the window, frame " << replay.frame() << " of " << replay.screen();
    }
  }

 private:
  Canvas onTarget_;
  WindowSurface window_;
  Renderer renderer_{{SharedSettings::WIDE_WIDTH, SharedSettings::LOGICAL_HEIGHT}};
  TargetPresenter target_;
  SurfacePresenter inSurface_;
};

TEST(Renderer, KeepsThePictureOnlyWhileItWouldPaintTheSame) {
  // The second screen is wider than the game's, and has bars; on it the stage is shown larger than it was laid out.
  for (const Size screen : {ReplayOptions::WIDE, Size{1200, 640}}) {
    ThreeScreens screens(screen);
    {
      Replay replay;
      screens.play(replay, 40, screen);  // The logo rises, in device pixels.
      replay.wait(58);
      screens.play(replay, 20, screen);  // It is covered, and the title is uncovered.
      replay.wait(82);
      screens.play(replay, 20, screen);  // The title.
      replay.tap({142, 80});
      screens.play(replay, 40, screen);  // The menu, then its next chapter.
      replay.tap({270, 80});
      screens.play(replay, 30, screen);
    }
    Replay replay({.level = 19});
    screens.play(replay, 40, screen);
    replay.slide({5, 4}, RIGHT, 2);
    screens.play(replay, 20, screen);
    EXPECT_GT(screens.paintedFrames, 40) << screen.width;
    EXPECT_GT(screens.keptFrames, 4) << screen.width;
    EXPECT_GT(screens.partlySent, 30) << screen.width;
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

  Renderer renderer({3, 1});
  const auto litColumns = [&](double x) {
    image.x = x;
    renderer.capture(stage, SCALE);
    renderer.paint();
    std::string columns;
    for (int column = 0; column < 3; ++column)
      columns += renderer.picture().at(column, 0).colour() == WHITE ? '#' : '.';
    return columns;
  };
  EXPECT_EQ(litColumns(0), "#..");
  EXPECT_EQ(litColumns(1.2), ".#.");  // A fifth of a logical pixel on: four pixels on the screen.
  EXPECT_EQ(litColumns(1.6), "..#");
  EXPECT_FALSE(renderer.capture(stage, SCALE)) << "the same picture again";
  image.x = 1.7;
  EXPECT_FALSE(renderer.capture(stage, SCALE)) << "moved, but within the same logical pixel";
}

// Each pixel of the picture a colour of its own, so that any pixel out of place shows.
Bitmap numbered(Size size) {
  Bitmap picture(size.width, size.height);
  for (std::size_t index = 0; index < picture.pixels.size(); ++index) {
    picture.pixels[index] = Pixel::of(static_cast<Colour>(index * 2654435761U) & WHITE);
  }
  return picture;
}

TEST(Enlargement, ShowsWhatSdlsSoftwareRendererShowsAndAnyPartOfItAlike) {
  const Size logical{SharedSettings::WIDE_WIDTH, SharedSettings::LOGICAL_HEIGHT};
  const Bitmap picture = numbered(logical);
  for (const Size screen : {Size{1920, 1080}, Size{800, 480}, Size{1366, 768}, Size{2560, 1440}, Size{1001, 777},
                            Size{1200, 640}, Size{300, 170}}) {
    const SDL_Rect area = areaOf(Viewport(logical, screen));
    Bitmap bySdl(screen.width, screen.height);
    {
      const auto target = surfaceOf(bySdl);
      const auto from = surfaceOf(const_cast<Bitmap&>(picture));
      const SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
      const SdlPointer<SDL_Texture, SDL_DestroyTexture> texture(
          SDL_CreateTextureFromSurface(renderer.get(), from.get()));
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &area);
      SDL_RenderFlush(renderer.get());
    }
    Enlargement enlargement(logical, area);
    Bitmap whole(screen.width, screen.height);
    Bitmap inParts(screen.width, screen.height);
    enlargement.copy(picture, {0, 0, logical.width, logical.height}, *surfaceOf(whole));
    // Odd pieces, that together cover the picture.
    for (int y = 0; y < logical.height; y += 37) {
      for (int x = 0; x < logical.width; x += 53) enlargement.copy(picture, {x, y, 53, 37}, *surfaceOf(inParts));
    }
    for (Bitmap* const bitmap : {&bySdl, &whole, &inParts}) {
      for (Pixel& pixel : bitmap->pixels) pixel.alpha = 255;
    }
    EXPECT_TRUE(whole == bySdl) << screen.width << "x" << screen.height;
    EXPECT_TRUE(inParts == whole) << screen.width << "x" << screen.height;
  }
}

}  // namespace
}  // namespace vormelind
