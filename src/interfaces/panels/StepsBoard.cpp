/*
 * Stacks two headed numbers around x = 0 and refreshes them on demand. The constructor builds both
 * through addEntry(), which sets a heading between two icons and returns the empty field below it.
 * updateAmounts() fills those fields, so it has to be called before a number shows.
 */
#include "interfaces/panels/StepsBoard.h"

#include <string>

#include "interfaces/HudImage.h"
#include "services/SaveManager.h"
#include "services/StringsManager.h"
#include "services/Utils.h"
#include "utils/Utf8.h"

namespace vormelind {
namespace {

constexpr double STEPS_Y = 22;
constexpr double RECORD_Y = 54;
constexpr double LINE_STEP = 12;
constexpr double FIELD_HEIGHT = 32;
constexpr double CHARACTER_WIDTH = 7;
constexpr double ICON_GAP = 4;

}  // namespace

struct StepsBoard::Entry {
  std::string_view key;
  std::string_view icon;
  double top;
  double leftIconGap;
};

// The Container base is complete before the members are initialised, so addEntry() can already add
// children here. Both pointers refer to such children.
StepsBoard::StepsBoard(double fieldWidth)
    : stepsAmountText_(&addEntry({"steps", "stepsSmallSprite", STEPS_Y, ICON_GAP + 1}, fieldWidth)),
      recordAmountText_(&addEntry({"record", "recordSmallSprite", RECORD_Y, ICON_GAP}, fieldWidth)) {
  touchable = false;
}

void StepsBoard::updateAmounts() {
  // Levels count from 1 and the array from 0, so CurrentLevel must be at least 1.
  const int record = SaveManager.LocalData.levelSteps[Utils.CurrentLevel - 1];
  stepsAmountText_->setText(std::to_string(Utils.PlayerSteps));
  recordAmountText_->setText(record == SaveData::NEVER_FINISHED ? "-" : std::to_string(record));
}

TextField& StepsBoard::addFootnote(std::string_view text, double fieldWidth) {
  return addLine(text, SharedSettings::GetSmallFont(), RECORD_Y + 2 * LINE_STEP, fieldWidth);
}

// Returns the field for the number.
TextField& StepsBoard::addEntry(const Entry& entry, double fieldWidth) {
  const std::string_view heading = StringsManager.Text(entry.key);
  addLine(heading, SharedSettings::GetSmallFontWhite(), entry.top, fieldWidth);

  // Half the heading's width, estimated with one width for every character. Six characters reach
  // 21 to either side, so the right icon begins at 25, and a left one 10 wide with a gap of 5
  // begins at -36.
  const double reach = characterCount(heading) * CHARACTER_WIDTH / 2;
  add<HudImage>(entry.icon, -reach - entry.leftIconGap - hudTexture(entry.icon).width, entry.top - 1);
  add<HudImage>(entry.icon, reach + ICON_GAP, entry.top - 1);
  return addLine("", SharedSettings::GetSmallFont(), entry.top + LINE_STEP, fieldWidth);
}

TextField& StepsBoard::addLine(std::string_view text, std::string_view face, double top, double fieldWidth) {
  auto& line = add<TextField>(fieldWidth, FIELD_HEIGHT, text, face, HAlign::Centre, VAlign::Top);
  line.moveTo(-fieldWidth / 2, top);
  return line;
}

}  // namespace vormelind
