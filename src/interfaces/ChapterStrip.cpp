/*
 * Lays the chapter cards out to the right from the middle of the screen, locks them by the save
 * data and the pending unlock, and puts the bestiary on the left.
 */
#include "interfaces/ChapterStrip.h"

#include "interfaces/panels/ZaruzizezePanel.h"
#include "services/SaveManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double WIDE_STEP = 198.8;
constexpr double NARROW_STEP = 185;
constexpr double CARD_Y = 102;

bool showsAsOpen(int chapter) {
  if (chapter == 1) return true;
  if (chapter > CHAPTER_COUNT || (Utils.UnlockFirstTime && Utils.ChapterToUnlock == chapter)) return false;
  // A chapter opens with the last level of the one before it.
  return SaveManager.LocalData.levelUnlocked[lastLevelOf(chapter - 1)];
}

}  // namespace

ChapterStrip::ChapterStrip() : stepX(Utils.IS_16_9 ? WIDE_STEP : NARROW_STEP) {
  name = "papercraftsContainer";
  touchable = false;
  for (int index = 0; index <= LAST_CARD; ++index) {
    auto& papercraft = add<Papercraft>(PAPERCRAFT_KINDS[index]);
    // On whole pixels, or the pixels of the cards would not line up with those of the backdrop.
    papercraft.moveTo(Utils.LogicalWidth() / 2.0 - roundHalfUp(positionOf(index)), CARD_Y);
    if (!showsAsOpen(index + 1)) papercraft.lock();
    papercraft.update();
    papercrafts_.push_back(&papercraft);
  }
  // Rounded like the cards: a step of 198.8 makes the page 199 wide and puts it at -199.
  const int pageWidth = roundHalfUp(stepX);
  add<ZaruzizezePanel>(pageWidth).x = -pageWidth;
}

}  // namespace vormelind
