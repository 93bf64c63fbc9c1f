/*
 * Runs the panel for a lost level, where the player can repeat, go to the menu or skip ahead. The
 * balloon does not call back: it raises flags, and update() polls them after the balloon's own
 * update. A refusal makes the popsicle counter blink, while a granted skip locks the buttons and
 * is reported as NEXT after a short countdown. Once a choice is made, update() does nothing more.
 */
#include "interfaces/panels/GameOverPanel.h"

#include <utility>

#include "interfaces/Buttons.h"
#include "services/SaveManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr ScratchCard::Scratching SCRATCHING{.start = {0, -8}, .drift = {1, 0.25}, .phaseStep = 0.5, .strokes = 160};
constexpr int SKIP_FRAMES = 20;

constexpr double BUTTON_GAP = 8;
constexpr Point COUNTER_CORNER{4, 4};
constexpr double BRUMO_DROP = 8;  // To make room for the counter.

// Where the two stand when a skip is offered, as shares of the frame's width.
double brumoRightEdge() { return Utils.IS_16_9 ? 0.45 : 0.5; }
double balloonCentre() { return Utils.IS_16_9 ? 0.73 : 0.75; }

bool hasFreeSkip() { return SaveManager.LocalData.freeSkip > 0; }

// Levels count from 1 and the array from 0, so on level 5 entry 5 is level 6. The last level has
// no next one, and testing for it first keeps the index in range.
bool canSkip() { return Utils.CurrentLevel != LEVEL_COUNT && !SaveManager.LocalData.levelUnlocked[Utils.CurrentLevel]; }

}  // namespace

GameOverPanel::GameOverPanel()
    : LevelPanel("GameOverPanel", "game_over", Layout::withRow()),
      brumo_("brumoGameOverSprite", "brumoGameOverHiddenSprite", SCRATCHING),
      balloonPanel_(hasFreeSkip()) {
  initButtons();
  brumo_.moveTo(roundHalfUp((bluePanel_.WIDTH - brumo_.width()) / 2),
                roundHalfUp((bluePanel_.HEIGHT - brumo_.height()) / 2));
  bluePanel_.addChild(brumo_);
  initBalloon();
}

void GameOverPanel::popUp() {
  LevelPanel::popUp();
  if (canSkip()) {
    // The share marks the card's right edge: in a frame 300 wide on a 16:9 screen, a card 100 wide
    // goes to 135 - 100 = 35. The constructor's centred place holds when no skip is offered.
    brumo_.moveTo(roundHalfUp(bluePanel_.WIDTH * brumoRightEdge() - brumo_.width()), brumo_.y + BRUMO_DROP);
    popsiclesPanel_.updateAmount();
  } else {
    // Otherwise the counter stays as initBalloon() left it, shown only if there was no free skip.
    balloonPanel_.visible = popsiclesPanel_.visible = false;
  }
  brumo_.scratchFrom(1);
}

void GameOverPanel::update() {
  if (choice != UNDECIDED) return;
  balloonPanel_.update();
  followRefusal();
  followSkip();
  brumo_.update();
}

void GameOverPanel::initButtons() {
  auto& repeatButton = addMainButton("repeatButton", "repeatBigButton", "repeatButton");
  auto& levelSelectButton = buttonsContainer_.add<HudButton>("quitButton", "levelSelectSmallButton", MARGIN);
  auto& moreGamesButton = buttonsContainer_.add<HudButton>("moreGamesButton", "moreGamesButton");
  moreGamesButton.x = levelSelectButton.x + levelSelectButton.width() + BUTTON_GAP;

  onPress(repeatButton, "selectGo", [this] { leaveFor(REPEAT); });
  onPress(levelSelectButton, "selectBack", [this] { leaveFor(MENU); });
  // Makes no choice, so the panel stays up and its buttons go on working.
  onPress(moreGamesButton, "selectGo", [] { Clients.RequestPromotion("more_games"); });
}

void GameOverPanel::initBalloon() {
  balloonPanel_.moveTo(bluePanel_.WIDTH * balloonCentre(), bluePanel_.HEIGHT / 2);
  bluePanel_.addChild(balloonPanel_);
  popsiclesPanel_.moveTo(COUNTER_CORNER.x, COUNTER_CORNER.y);
  popsiclesPanel_.visible = !hasFreeSkip();
  bluePanel_.addChild(popsiclesPanel_);
}

void GameOverPanel::popUpComplete() {
  LevelPanel::popUpComplete();
  brumo_.showPicture();
}

// A skip counts from its press, not only from the update that finds it.
bool GameOverPanel::takesPresses() const { return LevelPanel::takesPresses() && !balloonPanel_.SKIP_LEVEL_FLAG; }

void GameOverPanel::leaveFor(Choice where) {
  // decide() locks only buttonsContainer_, and the balloon hangs in the frame, so its buttons are
  // turned off separately.
  balloonPanel_.disableButtons();
  decide(where);
}

void GameOverPanel::followRefusal() {
  if (!balloonPanel_.POPSICLE_BLINK_FLAG) return;
  // The flag stays up for the whole blink, so a new blink starts only when none is running;
  // restarting it on every update would keep it from ending.
  if (popsiclesPanel_.isBlinkAnimDone()) popsiclesPanel_.blink();
  popsiclesPanel_.update();
  balloonPanel_.POPSICLE_BLINK_FLAG = !popsiclesPanel_.isBlinkAnimDone();
}

void GameOverPanel::followSkip() {
  // Taking the flag down matters: left up, it would set the countdown back to 20 on every update.
  // The lock then refuses presses in its place.
  if (std::exchange(balloonPanel_.SKIP_LEVEL_FLAG, false)) {
    lockButtons();
    skipCountdown_ = SKIP_FRAMES;
  } else if (std::exchange(balloonPanel_.UPDATE_POPSICLES_FLAG, false)) {
    popsiclesPanel_.updateAmount();
  }
  // Counts in the same update that sets it, so NEXT is decided on the twentieth update, that one
  // included.
  if (skipCountdown_ > 0 && --skipCountdown_ == 0) decide(NEXT);
}

}  // namespace vormelind
