// From the text of a picture to its pixels and its place in an atlas, and the mistakes that stop the build.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "bake/art/Catalogue.h"

namespace vormelind::art {
namespace {

// The colours that `letters` tells apart: r, g and b, and 0 to 3 for the ramp.
const std::string PALETTE = "r = #ff0000; g = #00ff00; b = #0000ff; ramp = [#000000, #010101, #020202, #030303]";

// Every source is parsed after the palette, under the name a.art, which the expected messages
// repeat.
Studio studioOf(const std::string& source) { return Studio({parse("palette.art", PALETTE), parse("a.art", source)}); }

// A clear pixel is told apart first, since its channels may be equal and would then read as a
// digit. A grey gives its red channel as a digit, so #020202 becomes 2; this works for values up
// to 9, and the ramp needs only 3.
char letterOf(Pixel pixel) {
  if (pixel.alpha == 0) return '.';
  if (pixel.red == pixel.green && pixel.green == pixel.blue) return static_cast<char>('0' + pixel.red);
  if (pixel == Pixel::of(0xFF0000)) return 'r';
  if (pixel == Pixel::of(0x00FF00)) return 'g';
  return pixel == Pixel::of(0x0000FF) ? 'b' : '?';
}

// A bitmap's rows, with a space between them.
std::string letters(const Bitmap& bitmap) {
  std::string rows;
  for (int y = 0; y < bitmap.height; ++y) {
    if (y > 0) rows += ' ';
    for (int x = 0; x < bitmap.width; ++x) rows += letterOf(bitmap.at(x, y));
  }
  return rows;
}

// The frames that `catalogue` asks of `source`, as "atlas/name: rows".
std::vector<std::string> baked(const std::string& source, const std::string& catalogue) {
  Studio studio = studioOf(source);
  std::vector<std::string> frames;
  // The catalogue is read under the name list.txt, so its mistakes can be told from those of
  // a.art.
  for (const auto& [atlas, textures] : paintCatalogue(parseCatalogue(splitLines("list.txt", catalogue)), studio)) {
    for (const Texture& texture : textures) {
      frames.push_back(atlas + "/" + texture.name + ": " + letters(texture.bitmap));
    }
  }
  return frames;
}

// The default catalogue asks for one still picture p of 2 by 2, so a source that draws just that
// can fail only through its own text. Only a SourceError counts as a complaint; another exception
// fails the test.
std::string complaintAbout(const std::string& source, const std::string& catalogue = "atlas A\n2x2 - p") {
  try {
    baked(source, catalogue);
  } catch (const SourceError& error) {
    return error.what();
  }
  return "no complaint";
}

TEST(ArtBake, PaintsWhatTheSourceSays) {
  struct Case {
    std::string body;
    std::string rows;
  };
  // Rows run from top to bottom. In the loop over 0..3 the end is left out and y comes to 1 + i,
  // so the pixels land at 0,1 then 1,2 then 2,3; index 2 into the list of two colours wraps round
  // to red.
  const std::vector<Case> cases = {
      {"fill oval(2, 2, 2), r", ".rr. rrrr rrrr .rr."},
      {"fill box(0, 0, 1, 1) | box(0, 0, 4, 4) - box(0, 0, 2, 4) & where(y > 1), r", "r... .... ..rr ..rr"},
      {"fill line(0, 2, 4, 2), r", ".... .... rrrr ...."},
      // The outline stays one pixel wide when enlarged, and the canvas's edge is not the shape's.
      {"at 0, 0, scale=4: part box(0, 0, 9, 9), ramp, 0, 0.5", "0000 0333 0322 0322"},
      {"soft box(0, 0, 4, 4), ramp, depth=1", "3333 3222 3222 1111"},
      {R"(at 4, 0, turn=90: pixels 0, 0, "xy 1.", ramp, x=r, y=g)", "..1r ...g .... ...."},
      {R"(mirrored 2: pixels 0, 0, "01 .2", ramp)", "0110 .22. .... ...."},
      {"clip box(0, 0, 1, 4): fill all, r; fill box(0, 0, 4, 1), g", "gggg r... r... r..."},
      {"fill box(0, 0, 2, 4), r; inside: fill box(0, 0, 4, 1), g; behind: fill box(0, 3, 4, 1), b",
       "gg.. rr.. rr.. rrbb"},
      {"fill box(0, 0, 4, 1), b; layer { fill box(0, 0, 2, 2), r; erase box(0, 0, 1, 4) }", "brbb .r.. .... ...."},
      {"outlined g: fill box(1, 1, 1, 1), r", ".g.. grg. .g.. ...."},
      {"swap r, g, g, r { fill box(0, 0, 1, 1), r; fill box(1, 0, 1, 1), g }", "gr.. .... .... ...."},
      {"for i in 0..3: fill box(i, 1 + 2 * -i + 3 * i, 1, 1), [r, g][i]", ".... r... .g.. ..r."},
      {"fill box(0, 0, 1 +\n1, 1), 2 < 1 ?\nr :\ng", "gg.. .... .... ...."},
      {"twice down=2: fill box(1, 0, 1, 1), b", ".b.. .... .b.. ...."},
  };
  for (const Case& test : cases) {
    // A fresh studio for each case lets all of them use the name p. The drawing twice paints its
    // contents in place and once more, shifted: with down=2 the pixel at 1,0 appears again at 1,2.
    Studio studio = studioOf(
        "def twice(across=0, down=1) { contents; at across, down: contents }\n"
        "picture \"p\", 4, 4 {\n" +
        test.body + "\n}");
    EXPECT_EQ(letters(studio.paint(*studio.find("p"), 0)), test.rows) << test.body;
  }
}

TEST(ArtBake, NamesEveryFrameAndLeavesStudiesOut) {
  // The study _dot has two frames, red and green. The walk stamps it with its own frame number, so
  // its frame 2 wraps round to red.
  const std::string source = R"(
    animation "_dot", 2, 1, 1: fill all, pick(r, g)
    animation "walk_", 3, 1, 1: stamp "_dot", frame=frame
    animation "run", 2, 2, 1: fill box(frame, 0, 1, 1), b
    for n in 1..3: picture "rock" + n, n, 1: fill all, ramp[n])";
  // A name that ends in an underscore gets a letter for each frame, another animation gets four
  // digits, and a still picture keeps its name. No line for _dot appears, nor does its absence
  // from the catalogue raise a complaint.
  const std::vector<std::string> expected = {"A/walk_a: r",   "A/walk_b: g", "A/walk_c: r", "A/run0000: b.",
                                             "A/run0001: .b", "B/rock1: 1",  "B/rock2: 22"};
  // A catalogue line gives size, frame count and name, with a dash for a still picture. The word
  // free leaves the size open, which rock1 and rock2 need, being 1 and 2 pixels wide; the braces
  // list both in one line.
  EXPECT_EQ(baked(source, "atlas A\n1x1 3 walk_\n2x1 2 run\natlas B\nfree - rock{1,2}"), expected);
}

TEST(ArtBake, SaysWhereASourceIsWrong) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"fill all, r @", "a.art:2: stray '@'"},
      {"stamp \"p", "a.art:2: this text has no closing quote"},
      {"fill all r", "a.art:2: expected the end of the line, not 'r'"},
      {"fill box(0,\n0, 1, 1), rde", "a.art:3: 'rde' is not defined"},
      {"fil all, r", "a.art:2: fil: there is no such command or drawing"},
      {"fill all", "a.art:2: fill: 'colour' is missing"},
      {"fill all, ramp", "a.art:2: fill: expected a colour, not a list"},
      {"part all, ramp, dept=1", "a.art:2: part: there is no parameter 'dept'"},
      {"pixels 0, 0, \"q\"", "a.art:2: pixels: the legend has no 'q'"},
      {"at 0, 0, scale=0: fill all, r", "a.art:2: at: a scale cannot be 0"},
      {"x = 1 / 0", "a.art:2: the result is not a number; is this a division by zero?"},
      {"stamp \"p\"", "a.art:2: stamp: this uses itself without end"},
  };
  for (const auto& [body, message] : cases) {
    EXPECT_EQ(complaintAbout("picture \"p\", 2, 2 {\n" + body + "\n}"), message);
  }
}

TEST(ArtBake, HoldsTheSourcesToTheCatalogue) {
  const std::string still = "picture \"p\", 2, 2: fill all, r\n";
  EXPECT_EQ(complaintAbout(still), "no complaint");
  EXPECT_EQ(complaintAbout(still + still), "a.art:2: picture: 'p' is already drawn in a.art");
  EXPECT_EQ(complaintAbout(still, "atlas A\n2x3 - p"), "a.art:1: 'p' must be 2 by 3");
  EXPECT_EQ(complaintAbout(still, "atlas A\n2x2 4 p"), "a.art:1: 'p' must have 4 frames");
  // A picture that nobody lists is the source's mistake and carries its line; a listed name that
  // nobody draws is the catalogue's, as the last case shows.
  EXPECT_EQ(complaintAbout(still, "atlas A\n2x2 - q"), "a.art:1: 'p' is not in the catalogue");
  // Nothing draws q either, yet the complaint is about p: repeated names are found before missing
  // drawings.
  EXPECT_EQ(complaintAbout(still, "atlas A\n2x2 - p\nfree - {q,p}"), "list.txt:3: 'p' is listed twice");
  EXPECT_EQ(complaintAbout(still, "atlas A\n2x2 - p\nfree - q"), "list.txt:3: 'q' is not drawn");
}

TEST(ArtBake, EveryTextureCanBeCutOutOfItsAtlasAgain) {
  std::vector<Texture> textures;
  for (int i = 0; i < 40; ++i) {
    // Widths run from 1 to 23 and heights from 1 to 17 in a mixed order, with one texture of 150
    // by 2 that is far wider than the rest.
    Bitmap bitmap(i == 7 ? 150 : 1 + i * 7 % 23, 1 + i * 5 % 17);
    // The red channel holds the texture's number and the lower two count its pixels. No texture
    // has more than 65536 pixels, so no two pixels in the whole set share a colour, and any
    // overlap or shift shows up in the comparison.
    Colour colour = i << 16;
    for (Pixel& pixel : bitmap.pixels) pixel = Pixel::of(colour++);
    textures.push_back({std::to_string(i), bitmap});
  }
  const Atlas atlas = pack(textures);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(atlas.xml.c_str()));

  for (const Texture& texture : textures) {
    // A name that is missing from the XML gives an empty node, whose attributes read as 0. The cut
    // is then 0 by 0 and differs from the texture, which is at least 1 by 1.
    const pugi::xml_node entry = document.child("atlas").find_child_by_attribute("name", texture.name.c_str());
    const int left = entry.attribute("x").as_int();
    const int top = entry.attribute("y").as_int();
    Bitmap cut(entry.attribute("width").as_int(), entry.attribute("height").as_int());
    // These two stop the test before the copy below could read past the atlas's right or bottom
    // edge.
    ASSERT_LE(left + cut.width, atlas.bitmap.width);
    ASSERT_LE(top + cut.height, atlas.bitmap.height);
    // Copies one row at a time, which relies on the pixels of a row lying side by side in memory.
    for (int y = 0; y < cut.height; ++y) std::copy_n(&atlas.bitmap.at(left, top + y), cut.width, &cut.at(0, y));
    EXPECT_TRUE(cut == texture.bitmap) << texture.name;
  }
}

}  // namespace
}  // namespace vormelind::art
