/*
 * Sizes a blue panel to the length of its text, and puts the text in it.
 */
#include "interfaces/panels/Banner.h"

#include "services/StringsManager.h"
#include "services/Utils.h"
#include "utils/Utf8.h"

namespace vormelind {
namespace {

constexpr int LEAST_WIDTH = 130;
constexpr int WIDTH_PER_CHARACTER = 8;
constexpr double BANNER_HEIGHT = 16;
constexpr double TEXT_Y = 4;

}  // namespace

// Counts characters, not bytes, so accented letters do not widen it. Up to 16 characters give 130,
// and 17 give 136.
Banner::Banner(std::string_view key)
    : BluePanel(std::max(LEAST_WIDTH, WIDTH_PER_CHARACTER * characterCount(StringsManager.Text(key))), BANNER_HEIGHT),
      text(add<TextField>(WIDTH, HEIGHT, StringsManager.Text(key), SharedSettings::GetSmallFont(), HAlign::Centre,
                          VAlign::Top)) {
  text.y = TEXT_Y;
}

}  // namespace vormelind
