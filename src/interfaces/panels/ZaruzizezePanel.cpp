#include "interfaces/panels/ZaruzizezePanel.h"

#include "display/Image.h"
#include "display/TextField.h"
#include "interfaces/panels/BluePanel.h"
#include "services/SaveManager.h"
#include "services/StringsManager.h"
#include "services/TextureManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double TITLE_Y = 4;
constexpr double TITLE_HEIGHT = 24;
constexpr Point LINE_CORNER{8, 24};
constexpr double LINE_THICKNESS = 2;

constexpr int GRID_SIDE = 3;
constexpr double FIRST_ROW_Y = 44;
constexpr double ROW_SLACK = 6;
constexpr Rect NAME_FIELD{-40, 16, 80, 24};  // From the centre of the picture.
constexpr double SHADOW_ALPHA = 0.5;

struct Creature {
  std::string_view picture;
  std::string_view name;
  int firstLevel;

  // A creature of level 1 counts as met without a look at the save. The others read the entry one
  // below their level: level 5 reads entry 4.
  bool isMet() const { return firstLevel == 1 || SaveManager.LocalData.levelUnlocked[firstLevel - 1]; }
};

// The order here is the order on the page, row by row from the left. A tenth entry would start a
// fourth row, for which the row step leaves no room.
constexpr Creature CREATURES[] = {
    {"heroWakeUpAnimFront0001", "BRUMO", 1},
    {"yellowSlimeWalkAnimFront_a", "JELLOW", 5},
    {"wildBoarWalkAnimFront_a", "GRUNTY", 9},
    {"livingBlueRockWakeUpAnimFront_o", "SNEEZE", 13},
    {"livingBrownRockWakeUpAnimFront_o", "SNOOZE", 14},
    {"moleEmergeAnimFront_g", "RATINI", 23},
    {"fireLizardStandAnimFront_a", "FIRO", 25},
    {"purpleSquidWalkAnimFront_e", "POLPO", 43},
    {"iceLizardWalkAnimFront_a", "ICO", 47},
};

void addCreature(Container& frame, const Creature& creature, Point centre) {
  auto& picture = frame.add<Image>(TextureManager.sTextureAtlas.getTexture(creature.picture), centre.x, centre.y);
  picture.centrePivot();
  if (!creature.isMet()) {
    picture.tint = BLACK;
    picture.alpha = SHADOW_ALPHA;
  }
  frame
      .add<TextField>(NAME_FIELD.width, NAME_FIELD.height, creature.isMet() ? creature.name : "???",
                      SharedSettings::GetSmallFont(), HAlign::Centre, VAlign::Top)
      .moveTo(centre.x + NAME_FIELD.x, centre.y + NAME_FIELD.y);
}

void initSprites(BluePanel& frame) {
  const double cellWidth = roundHalfUp(frame.WIDTH / GRID_SIDE);
  // For a frame of 160 by 144 a cell is 53 wide and the step is 123.5 / 3, rounded to 41, which
  // puts the rows at 44, 85 and 126.
  const double rowStep = roundHalfUp((frame.HEIGHT - cellWidth / 2 + ROW_SLACK) / GRID_SIDE);
  int index = 0;
  for (const Creature& creature : CREATURES) {
    const int row = index / GRID_SIDE;
    // The index moves on only here, after the row was taken from it. Index 5 gives row 1 and
    // column 2, centred 2.5 cells from the left.
    const int column = index++ % GRID_SIDE;
    addCreature(frame, creature, {(column + 0.5) * cellWidth, FIRST_ROW_Y + row * rowStep});
  }
}

}  // namespace

ZaruzizezePanel::ZaruzizezePanel(int pageWidth) {
  name = "zaruzizezePanel";
  touchable = false;
  auto& bluePanel = add<BluePanel>(pageWidth, SharedSettings::LOGICAL_HEIGHT);
  add<TextField>(pageWidth, TITLE_HEIGHT, StringsManager.Text("zaruzizeze"), SharedSettings::GetBigFont(),
                 HAlign::Centre, VAlign::Top)
      .y = TITLE_Y;
  bluePanel.drawLine(LINE_CORNER.x, LINE_CORNER.y, pageWidth - 2 * LINE_CORNER.x, LINE_THICKNESS);
  initSprites(bluePanel);
  // Comes last, once the line and the creatures are in the frame.
  bluePanel.flatten();
}

}  // namespace vormelind
