// An atlas keeps its pixels as indices into the colours they use, lets them go, and decodes them again when asked.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/TextureAtlas.h"
#include "platform/Assets.h"

namespace vormelind {
namespace {

bool isSame(const IndexedBitmap& indexed, const Bitmap& bitmap) {
  if (indexed.width != bitmap.width || indexed.height != bitmap.height) return false;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (indexed.at(x, y) != bitmap.at(x, y)) return false;
    }
  }
  return true;
}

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
  EXPECT_TRUE(corner.indexed->indices.empty());
  atlas.release();  // Twice is once.

  // Asked again, it is the very texture, with the very pixels and serial, so copies made of it before still hold.
  EXPECT_EQ(&atlas.getTexture("corner"), &corner);
  EXPECT_EQ(corner.serial, serial);
  EXPECT_TRUE(isSame(*corner.indexed, sheet));
  atlas.release();
  EXPECT_EQ(atlas.getTextures("wide").front().at(3, 2), sheet.at(3, 2));
}

// Every picture that the game reads as indices comes out as libpng's own reading of its file, down to the colours of
// wholly transparent pixels; and a row copied out of a texture is its pixels, from its own left edge.
TEST(IndexedBitmap, HoldsEachPictureOfTheGameAsItsFileDoes) {
  int pictures = 0;
  for (const Asset& each : embeddedAssets()) {
    if (!each.name.ends_with(".png")) continue;
    ++pictures;
    const Bitmap whole = decodePng(each.bytes);
    const IndexedBitmap indexed = decodeIndexedPng(each.bytes);
    EXPECT_TRUE(isSame(indexed, whole)) << each.name;

    const Texture texture{.x = 3, .y = whole.height / 2, .width = whole.width - 5, .height = 1, .indexed = &indexed};
    std::vector<Pixel> row(static_cast<std::size_t>(texture.width));
    texture.copyRow(0, row.data());
    EXPECT_TRUE(std::equal(row.begin(), row.end(), &whole.at(3, whole.height / 2))) << each.name;
  }
  EXPECT_GE(pictures, 7) << "the atlases and the fonts";
}

TEST(IndexedBitmap, RefusesWhatItCannotHold) {
  Bitmap manyColours(257, 256);
  for (std::size_t index = 0; index < manyColours.pixels.size(); ++index) {
    manyColours.pixels[index] = Pixel::of(static_cast<Colour>(index), static_cast<std::uint8_t>(index >> 16 | 1));
  }
  EXPECT_THROW(decodeIndexedPng(encodePng(manyColours)), std::runtime_error);
  manyColours.pixels.resize(256 * 256);
  manyColours.width = 256;
  EXPECT_EQ(decodeIndexedPng(encodePng(manyColours)).palette.size(), IndexedBitmap::MOST_COLOURS) << "just as many";

  const std::string png = encodePng(Bitmap(40, 30, Pixel::of(0x445566)));
  for (const std::string& broken : {png.substr(0, png.size() / 2), png.substr(0, 20), std::string("not a picture")}) {
    EXPECT_THROW(decodeIndexedPng(broken), std::runtime_error) << broken.size() << " bytes";
  }
}

}  // namespace
}  // namespace vormelind
