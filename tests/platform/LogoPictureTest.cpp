// The maker's logo is laid out in device pixels, and so painted: on any screen each of its texels is k by k pixels,
// through its fade-in, at rest and under the fade-out, whichever way the picture reaches the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/Presenter.h"
#include "replay/Replay.h"
#include "services/TextureManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr Pixel BACKDROP = Pixel::of(0x50506C);
constexpr int LIFT = 8;  // In the logo's texels.

// The screen as it is shown through an SDL renderer, as on the graphics card.
Bitmap throughARenderer(const Replay& replay, Size screen) {
  Renderer renderer(replay.main.viewport.logical);
  renderer.capture(replay.main.stage, replay.main.viewport.scale);
  renderer.paint();
  Canvas canvas(screen);
  TargetPresenter(*canvas.renderer).present(renderer, Viewport(replay.main.viewport.logical, screen), true);
  SDL_RenderFlush(canvas.renderer.get());
  for (Pixel& pixel : canvas.pixels.pixels) pixel.alpha = 255;
  return std::move(canvas.pixels);
}

class LogoOnScreen {
 public:
  LogoOnScreen(const Bitmap& shot, const Viewport& viewport, int k)
      : shot_(shot), logo_(TextureManager.introTextureAtlas.getTexture("tamblewickLogo")), k_(k) {
    // At rest its middle lies 2·LIFT·k pixels left of the stage's, and as high; each edge on the nearest pixel.
    const Size stage = viewport.size();
    left_ =
        viewport.left + static_cast<int>(std::floor(stage.width / 2.0 - 2 * LIFT * k - logo_.width * k / 2.0 + 0.5));
    top_ = viewport.top + static_cast<int>(std::floor(stage.height / 2.0 - logo_.height * k / 2.0 + 0.5));
  }

  // The first block, from the top left, of the logo and its shadow that is not of one colour; none if every one is.
  std::string unevenBlock() const {
    for (int row = 0; row < logo_.height + LIFT; ++row) {
      for (int column = 0; column < logo_.width + LIFT; ++column) {
        const Pixel& first = shot_.at(left_ + column * k_, top_ + row * k_);
        for (int y = 0; y < k_; ++y) {
          for (int x = 0; x < k_; ++x) {
            if (!(shot_.at(left_ + column * k_ + x, top_ + row * k_ + y) == first)) {
              return std::to_string(column) + "," + std::to_string(row);
            }
          }
        }
      }
    }
    return "";
  }

  // How many opaque texels of the logo at rest are not shown in their own colour, and where the first of them is.
  std::string wrongTexels() const {
    int wrong = 0;
    std::string first;
    for (int row = 0; row < logo_.height; ++row) {
      for (int column = 0; column < logo_.width; ++column) {
        const Pixel texel = logo_.at(column, row);
        if (texel.alpha < 255 || shot_.at(left_ + column * k_, top_ + row * k_) == texel) continue;
        if (wrong++ == 0) first = " first at " + std::to_string(column) + "," + std::to_string(row);
      }
    }
    return wrong == 0 ? "" : std::to_string(wrong) + first;
  }

  // Whether the pixels just round the logo and its shadow show the backdrop.
  bool hasBackdropRound() const {
    const int right = left_ + (logo_.width + LIFT) * k_;
    const int bottom = top_ + (logo_.height + LIFT) * k_;
    return shot_.at(left_ - 1, top_ - 1) == BACKDROP && shot_.at(right, bottom) == BACKDROP &&
           shot_.at(left_ - 1, bottom) == BACKDROP && shot_.at(right, top_ - 1) == BACKDROP;
  }

 private:
  const Bitmap& shot_;
  const Texture& logo_;
  int k_;
  int left_ = 0;
  int top_ = 0;
};

TEST(LogoPicture, EachTexelIsKByKPixelsOnEveryScreen) {
  // Both shapes, scales whole and not, and screens of no whole multiple of the picture.
  for (const Size screen : {Size{1920, 1080}, Size{800, 480}, Size{1280, 800}, Size{1366, 768}, Size{2560, 1440},
                            Size{1136, 640}, Size{960, 640}, Size{1001, 777}, Size{700, 500}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Replay replay({.size = screen});
    const int k = Utils.GFX_SCALE < 4 ? 1 : 2;
    const Viewport viewport = Viewport(replay.main.viewport.logical, screen);

    replay.wait(22);  // The logo fades in over its shadow.
    const Bitmap fading = replay.shot();
    EXPECT_EQ(LogoOnScreen(fading, viewport, k).unevenBlock(), "") << "fading in";

    replay.wait(40 - 22);  // At rest.
    const Bitmap resting = replay.shot();
    const LogoOnScreen atRest(resting, viewport, k);
    EXPECT_EQ(atRest.unevenBlock(), "");
    EXPECT_EQ(atRest.wrongTexels(), "");
    EXPECT_TRUE(atRest.hasBackdropRound());
    EXPECT_TRUE(throughARenderer(replay, screen) == resting);

    replay.wait(104 - 40);  // The fade-out covers it.
    const Bitmap covered = replay.shot();
    EXPECT_EQ(LogoOnScreen(covered, viewport, k).unevenBlock(), "") << "covered";
    const Size stage = viewport.size();
    const Pixel corner = covered.at(viewport.left, viewport.top);
    EXPECT_FALSE(corner == BACKDROP) << "the cover is over it";
    EXPECT_TRUE(covered.at(viewport.left + stage.width - 1, viewport.top + stage.height - 1) == corner);
    EXPECT_TRUE(throughARenderer(replay, screen) == covered);
  }
}

}  // namespace
}  // namespace vormelind
