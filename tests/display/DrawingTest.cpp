// The display tree as pixels, drawn by the renderer that draws the window.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "display/Image.h"
#include "display/RenderTexture.h"
#include "display/TextField.h"
#include "platform/Screenshot.h"
#include "platform/Viewport.h"
#include "services/TextureManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr Colour RED = 0xFF0000;
constexpr Colour GREEN = 0x00FF00;
constexpr Colour BLUE = 0x0000FF;

TEST(Drawing, TilesShowNoSeamOrBleedAndStayInsideTheViewport) {
  Bitmap sheet(34, 26, Pixel::of(RED));
  for (int y = 1; y <= 24; ++y) std::fill_n(&sheet.at(1, y), 32, Pixel::of(GREEN));
  const Texture tile{&sheet, 1, 1, 32, 24};

  for (const Size screen : {Size{1920, 1080}, Size{800, 480}, Size{1001, 777}}) {
    const Viewport viewport({284, 160}, screen);
    Stage stage(viewport.size(), BLUE);
    auto& floor = stage.add<Container>();
    floor.setScale(viewport.scale);
    for (int y = -7; y < 160; y += 24) {
      for (int x = -13; x < 284; x += 32) floor.add<Image>(tile, x, y);
    }

    Bitmap expected(screen.width, screen.height, Pixel::of(BuildSettings::BARS_COLOUR));
    for (int y = 0; y < stage.size.height; ++y) {
      std::fill_n(&expected.at(viewport.left, viewport.top + y), stage.size.width, Pixel::of(GREEN));
    }
    EXPECT_TRUE(takeScreenshot(stage, viewport.logical, screen) == expected) << screen.width;
  }
}

class FourPixels : public testing::Test {
 protected:
  FourPixels() {
    pixels.pixels = {Pixel::of(RED), Pixel::of(GREEN), Pixel::of(BLUE), Pixel::of(WHITE)};
    stage.addChild(box);
    box.addChild(image);
  }

  std::vector<Colour> seen() const {
    std::vector<Colour> colours;
    for (const Pixel& pixel : takeScreenshot(stage, stage.size, stage.size).pixels) colours.push_back(pixel.colour());
    return colours;
  }

  Bitmap pixels{4, 1};
  Texture texture{&pixels, 0, 0, 4, 1};
  Stage stage{{4, 1}, BLACK};
  Container box;
  Image image{texture};
};

TEST_F(FourPixels, AreMirroredTintedAndClipped) {
  image.scaleX = -1;
  image.x = 4;
  EXPECT_EQ(seen(), (std::vector{WHITE, BLUE, GREEN, RED}));
  image.tint = GREEN;
  EXPECT_EQ(seen(), (std::vector{GREEN, BLACK, GREEN, BLACK}));
  image.tint = WHITE;
  box.clipTo({1, 0, 2, 1});
  EXPECT_EQ(seen(), (std::vector{BLACK, BLUE, GREEN, BLACK}));
}

TEST_F(FourPixels, AreBrightened) {
  image.x = 1;
  box.setBrightness(0.25);
  EXPECT_EQ(seen(), (std::vector<Colour>{BLACK, 0xFF4040, 0x40FF40, 0x4040FF}));
}

TEST_F(FourPixels, StayAsTheyWereFlattened) {
  box.flatten();
  image.visible = false;
  box.x = 2;
  EXPECT_EQ(seen(), (std::vector{BLACK, BLACK, RED, GREEN}));
}

TEST_F(FourPixels, ShowWhereACoverIsErased) {
  RenderTexture cover(4, 1);
  cover.draw(Quad(4, 1, 0x808080));
  box.add<Image>(cover.texture());
  cover.draw(Quad(2, 1, WHITE), Blend::Erase);
  EXPECT_EQ(seen(), (std::vector<Colour>{RED, GREEN, 0x808080, 0x808080}));
}

TEST(Text, WrapsAtSpacesAndKnowsWhenItDoesNotFit) {
  TextureManager.Init();
  const std::string_view face = SharedSettings::GetSmallFont();
  const BitmapFont& font = BitmapFont::Named(face);
  const int word = font.measure(U"ÉTÉ");
  const int line = font.lineHeight();

  const TextField wrapped(word + 4, 2 * line, "ÉTÉ ÉTÉ", face, HAlign::Right, VAlign::Top);
  const TextField single(word + 4, 2 * line, "ÉTÉ", face, HAlign::Left, VAlign::Top);
  EXPECT_TRUE(wrapped.showsAllItsText());
  EXPECT_EQ(wrapped.textBounds().height, single.textBounds().height + line);
  EXPECT_EQ(wrapped.textBounds().x, single.textBounds().x + 4);

  EXPECT_FALSE(TextField(word, line, "ÉTÉ ÉTÉ", face).showsAllItsText());
  EXPECT_FALSE(TextField(word, 9 * line, "ÉTÉÉTÉ", face).showsAllItsText());
  EXPECT_FALSE(TextField(99, line, "雪", face).showsAllItsText());
}

}  // namespace
}  // namespace vormelind
