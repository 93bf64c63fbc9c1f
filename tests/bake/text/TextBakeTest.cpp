// From a font's grids and a language's lines to what the game loads, and the mistakes that stop the build.
#include <gtest/gtest.h>

#include "FontSheet.h"
#include "StringTable.h"

namespace vormelind {
namespace {

using Rows = std::vector<std::string>;

const std::string TINY_FONT = R"(size 8
line-height 9
top 1
letter-gap 2
space 3

face Tiny Plain
files Plain PlainXML
fill 0000aa 0000bb

face Tiny Fancy
files Fancy FancyXML
fill 0000aa
outline 0000cc
shadow 0000dd

glyphs CI.
XXX  X  .
X..  X  .
XXX  X  X
above Ï I
X.X
below Ç C
X
)";

FontDesign tinyFont(const std::string& more = "") { return readFontDesign(splitLines("font", TINY_FONT + more)); }

Translation translation(const std::string& text) { return readTranslation(splitLines("texts", text), {tinyFont()}); }

// One line of `text`, set from the sheet as the game would. A pixel shows as the last digit of its colour.
Rows typeset(const FontSheet& sheet, const std::u32string& text) {
  constexpr int HEADROOM = 1;
  Rows rows(7);
  int pen = 0;
  for (const char32_t character : text) {
    const pugi::xml_node glyph =
        sheet.descriptor.child("font").find_child_by_attribute("code", std::to_string(character).c_str());
    const auto value = [&](const char* name) { return glyph.attribute(name).as_int(); };
    for (std::string& row : rows) row.resize(pen + value("advance"), '.');
    for (int y = 0; y < value("height"); ++y) {
      for (int x = 0; x < value("width"); ++x) {
        const Pixel pixel = sheet.image.at(value("x") + x, value("y") + y);
        if (pixel.alpha == 0) continue;
        rows.at(HEADROOM + value("yOffset") + y).at(pen + value("xOffset") + x) = "0123456789abcdef"[pixel.blue % 16];
      }
    }
    pen += value("advance");
  }
  return rows;
}

std::string complaintOf(const std::function<void()>& bake) {
  try {
    bake();
  } catch (const SourceError& error) {
    return error.what();
  }
  return "no complaint";
}

TEST(FontSheet, SetsMarksRoundTheirLettersAndSmallLettersAsCapitals) {
  const FontDesign design = tinyFont();
  const FontSheet sheet = paintFontSheet(design, design.faces[0]);
  const Rows expected = {
      "a.a.............",  //
      "................",  //
      ".a..aaa.........",  //
      ".b..b...........",  //
      ".b..bbb.......b.",  //
      ".....b..........",  //
      "................",
  };
  EXPECT_EQ(typeset(sheet, U"ÏÇ ."), expected);
  EXPECT_EQ(typeset(sheet, U"ïç\u00a0."), expected);

  const pugi::xml_node font = sheet.descriptor.child("font");
  EXPECT_STREQ(font.attribute("face").value(), "Tiny Plain");
  EXPECT_EQ(font.attribute("size").as_int(), 8);
  EXPECT_EQ(font.attribute("lineHeight").as_int(), 9);
}

TEST(FontSheet, OutlinesAGlyphAndDropsTheShadowOfBoth) {
  const FontDesign design = tinyFont();
  const Rows expected = {
      "......",  //
      ".c....",  //
      "cac...",  //
      "cac.c.",  //
      "caccac",  //
      "dcddcd",  //
      ".d..d.",
  };
  EXPECT_EQ(typeset(paintFontSheet(design, design.faces[1]), U"i."), expected);
}

TEST(FontDesign, NamesTheLineOfAMistake) {
  const std::map<std::string, std::string> mistakes = {
      {"glyphs AB\nX X\nX", "font:27: expected 2 grids side by side"},
      {"glyphs A\nXX\nX", "font:27: 'X' is not as wide as the row above"},
      {"glyphs A\nXo", "font:26: a grid is drawn with 'X' and '.'"},
      {"glyphs A", "font:25: a grid must follow"},
      {"glyphs Ç\nX", "font:25: 'Ç' is drawn twice"},
      {"above É E\nX", "font:25: 'E' is not drawn yet"},
      {"above ÍÌ I\nX", "font:25: expected marked letters, then as many bare"},
      {"face Bare\nfill 000000", "font:25: a face needs 'files' and 'fill'"},
      {"face Odd\nfill 00000g", "font:26: '00000g' is not a colour"},
      {"kerning 1", "font:25: 'kerning' means nothing here"},
  };
  for (const auto& mistake : mistakes) EXPECT_EQ(complaintOf([&] { tinyFont(mistake.first); }), mistake.second);
}

TEST(StringTable, HoldsEachKeyOncePerLanguageWithItsParagraphs) {
  const pugi::xml_document table =
      joinTranslations({{"en", translation("# Help\nhelp   I C.\n   ICI")}, {"fr", translation("help ÇI")}});
  std::map<std::string, std::string> entries;
  for (const pugi::xml_node entry : table.child("strings").children("string")) {
    entries[entry.attribute("name").value()] = entry.attribute("value").value();
  }
  EXPECT_EQ(entries, (std::map<std::string, std::string>{{"help_en", "I C.\n\nICI"}, {"help_fr", "ÇI"}}));
}

TEST(StringTable, NamesTheLineOfAMistake) {
  const std::map<std::string, std::string> mistakes = {
      {"yes I\nno C", "texts:2: 'no' is missing from the language fr"},
      {"yes I\n  CÉ", "texts:2: the font of size 8 has no glyph for 'É'"},
      {"yes I\xC7I", "texts:1: the text is not UTF-8"},
      {"yes I\nyes C", "texts:2: 'yes' is given twice"},
      {"yes", "texts:1: 'yes' has no text"},
      {"  I", "texts:1: an indented paragraph needs a key above it"},
  };
  for (const auto& mistake : mistakes) {
    const auto bake = [&] { joinTranslations({{"en", translation(mistake.first)}, {"fr", translation("yes I")}}); };
    EXPECT_EQ(complaintOf(bake), mistake.second);
  }
}

}  // namespace
}  // namespace vormelind
