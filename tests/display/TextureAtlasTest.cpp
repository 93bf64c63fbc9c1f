// An atlas that lets its pixels go and decodes them again when asked.
#include <gtest/gtest.h>

#include "display/TextureAtlas.h"

namespace vormelind {
namespace {

TEST(TextureAtlas, LetsItsPixelsGoAndGivesTheSameTexturesWhenAskedAgain) {
  Bitmap sheet(5, 3, Pixel::of(0x102030));
  sheet.at(4, 2) = Pixel::of(0xA0B0C0, 128);
  const std::string png = encodePng(sheet);
  const std::string xml =
      R"(<atlas><t name="wide" x="0" y="0" width="4" height="3"/><t name="corner" x="4" y="2" width="1" height="1"/>)"
      R"(</atlas>)";
  const TextureAtlas atlas(png, xml);

  const Texture& corner = atlas.getTexture("corner");
  const std::uint64_t serial = corner.serial;
  ASSERT_EQ(corner.at(0, 0), sheet.at(4, 2));
  atlas.release();
  EXPECT_TRUE(corner.bitmap->pixels.empty());
  atlas.release();  // Twice is once.

  // Asked again, it is the very texture, with the very pixels and serial, so copies made of it before still hold.
  EXPECT_EQ(&atlas.getTexture("corner"), &corner);
  EXPECT_EQ(corner.serial, serial);
  EXPECT_TRUE(*corner.bitmap == sheet);
  atlas.release();
  EXPECT_EQ(atlas.getTextures("wide").front().at(3, 2), sheet.at(3, 2));
}

}  // namespace
}  // namespace vormelind
