/*
 * Lays out a chapter's levels as a grid of buttons and locks, with a back button and two panels of
 * totals below. All of it is built once, in the constructor, from the save data. After that the
 * button callbacks do the work: they store the level and the choice, and the update hook in Game
 * acts on them in the next update. The panels are measured from the back button, so that button
 * has to be placed first.
 */
#include "states/LevelSelectionState.h"

#include <bit>
#include <string>

#include "display/TextField.h"
#include "interfaces/Buttons.h"
#include "interfaces/HudImage.h"
#include "interfaces/panels/BluePanel.h"
#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "services/StringsManager.h"
#include "states/Game.h"
#include "utils/Utf8.h"

namespace vormelind {
namespace {

// Where the first button goes, and the distance from one button to the next, in logical pixels.
struct Grid {
  Point start;
  Point step;
};
constexpr Grid WIDE_GRID{{16, 4}, {54, 31}};
constexpr Grid NARROW_GRID{{7, 4}, {48, 31}};
constexpr int COLUMNS = 5;

// Used for centring a label; it does not size the button.
constexpr int BUTTON_WIDTH = 36;
constexpr double DIGIT_Y = 6;
constexpr double LOCK_Y = 9;
constexpr double PRESS_DEPTH = 3;

constexpr double PANEL_HEIGHT = 20;
constexpr double PANEL_GAP = 4;
constexpr int WIDTH_PER_CHARACTER = 8;
constexpr double COMPLETION_TEXT_Y = 6;
constexpr double STEPS_PANEL_WIDTH = 55;
constexpr Point STEPS_ICON{8, 5};
constexpr Rect STEPS_TEXT{17, 0, 36, PANEL_HEIGHT};

// Puts a button in its place of the grid, which is counted row by row from 0.
void place(DisplayObject& button, int index) {
  const Grid& grid = Utils.IS_16_9 ? WIDE_GRID : NARROW_GRID;
  const int row = index / COLUMNS;
  // Index 7 is row 1, column 2, so on the wide screen it lands at x = 16 + 2 * 54 = 124 and y = 4
  // + 31 = 35.
  button.moveTo(grid.start.x + index % COLUMNS * grid.step.x, grid.start.y + row * grid.step.y);
}

// The share of the popsicles in those levels that the player owns, in whole per cent.
int evaluatePercentage(int firstLevel, int lastLevel) {
  int owned = 0;
  int all = 0;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    const int held = SharedSettings::levelPopsicles[level - 1];
    // The two tables of this name differ: the save has one bit per popsicle owned, the settings
    // have a plain count. The cap keeps stray bits from lifting the share above 100.
    owned += std::min(std::popcount(static_cast<unsigned>(SaveManager.LocalData.levelPopsicles[level - 1])), held);
    all += held;
  }
  // Rounds down, and the divisor of at least 1 covers levels without popsicles. A single level
  // with one to three of them yields 0, 33, 50, 66 or 100, and addLevelButton builds picture names
  // from these numbers, so rounding differently would ask for other pictures.
  return owned * 100 / std::max(all, 1);
}

// Entry level - 1 belongs to the level itself. Passing level 5 sets entry 5, which opens level 6.
bool isLevelUnlocked(int level) { return SaveManager.LocalData.levelUnlocked[level - 1]; }

void centreOnButton(DisplayObject& label, double top) {
  label.moveTo(wholePart((BUTTON_WIDTH - label.width()) / 2), top);
}

}  // namespace

LevelSelectionState::LevelSelectionState() {
  for (int index = 0; index < LEVELS_PER_CHAPTER; ++index) addLevelButton(index);
  initBluePanel(addBackButton());
}

void LevelSelectionState::enterState(Game& game) { game.enterLevelSelectionState(); }

void LevelSelectionState::updateState(Game& game) {
  menuBackground_.update();
  game.updateLevelSelectionState();
}

void LevelSelectionState::addLevelButton(int index) {
  // The level number runs on through the chapters, while the digit shown starts again at 1: index
  // 0 of chapter 2 is level 21 with the digit 1.
  const int level = firstLevelOf(Utils.Chapter()) + index;
  if (!isLevelUnlocked(level)) return addLock(index);

  HudImage digit("digit_" + std::to_string(index + 1));
  centreOnButton(digit, DIGIT_Y);
  // A level holds one to three popsicles, and there is a look for every share of those.
  const std::string look = "levelSelection" + std::to_string(evaluatePercentage(level, level)) + "Button";
  auto& button = container_.add<LabelledButton>(std::to_string(index), look, digit, PRESS_DEPTH);
  place(button, index);
  // The level is captured by value, because the local is gone by the time of a press. It is stored
  // before choose, so that Game finds level and choice in agreement.
  button.onTriggered = [this, level] {
    Utils.CurrentLevel = level;
    choose(LEVEL, "selectGo");
  };
}

void LevelSelectionState::addLock(int index) {
  // A plain container with pictures and no onTriggered, so a locked level offers nothing to
  // choose. It is named by index, as the buttons are.
  auto& lock = container_.add<Container>();
  lock.name = std::to_string(index);
  lock.add<HudImage>("levelSelection0DisabledButton1");
  centreOnButton(lock.add<HudImage>("digit_locked"), LOCK_Y);
  place(lock, index);
}

const DisplayObject& LevelSelectionState::addBackButton() {
  auto& button = container_.add<HudButton>("back", "backButton");
  // The twenty levels take indices 0 to 19, so this is index 20, the start of a fifth row.
  place(button, LEVELS_PER_CHAPTER);
  button.onTriggered = [this] { choose(MENU, "selectBack"); };
  return button;
}

void LevelSelectionState::initBluePanel(const DisplayObject& backButton) {
  const int chapter = Utils.Chapter();
  const std::string_view face = SharedSettings::GetSmallFont();

  const int percent = evaluatePercentage(firstLevelOf(chapter), lastLevelOf(chapter));
  const std::string completion = std::string(StringsManager.Text("completion")) + ' ' + std::to_string(percent) + '%';
  // On the narrow screen a long text would push the step total onto the back button.
  const double right = Utils.LogicalWidth() - backButton.x;
  // From the right edge inwards come the completion panel, a gap, the step panel, another gap and
  // the back button. What the others leave over is the most that the completion panel may take.
  const double room = right - (backButton.x + backButton.width() + STEPS_PANEL_WIDTH + 2 * PANEL_GAP);
  const double wanted = WIDTH_PER_CHARACTER * characterCount(completion);
  auto& bluePanel = container_.add<BluePanel>(std::min(wanted, room), PANEL_HEIGHT);
  bluePanel.moveTo(right - bluePanel.WIDTH, backButton.y + PANEL_GAP);
  // The field is shortened by the same 6 pixels that it is moved down, so it ends at the panel's
  // lower edge.
  bluePanel
      .add<TextField>(bluePanel.WIDTH, PANEL_HEIGHT - COMPLETION_TEXT_Y, completion, face, HAlign::Centre, VAlign::Top)
      .y = COMPLETION_TEXT_Y;

  const int steps = SaveManager.getStepsAmount(chapter);
  auto& stepsBluePanel = container_.add<BluePanel>(STEPS_PANEL_WIDTH, PANEL_HEIGHT);
  stepsBluePanel.name = "stepsBluePanel";
  stepsBluePanel.moveTo(bluePanel.x - PANEL_GAP - STEPS_PANEL_WIDTH, bluePanel.y);
  // A negative total means that the chapter has no score yet, and the text below then shows a
  // dash.
  stepsBluePanel.add<HudImage>("stepsSmallSprite", STEPS_ICON.x, STEPS_ICON.y);
  stepsBluePanel.add<TextField>(STEPS_TEXT.width, STEPS_TEXT.height, steps < 0 ? "-" : std::to_string(steps), face)
      .moveTo(STEPS_TEXT.x, STEPS_TEXT.y);
}

// Until the screen is left the last press decides, but only the first is heard.
void LevelSelectionState::choose(Choice where, std::string_view sound) {
  // Has to come before leave, which sets choice.
  if (choice == NO_CHOICE) SoundSystem.PlaySound(sound);
  leave(where);
}

}  // namespace vormelind
