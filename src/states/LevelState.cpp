/*
 * Runs a level until something calls for a panel, then freezes it and serves that panel instead.
 * Requests arrive as flags in Utils or on the level, and openPanelIfDue picks one when no panel is
 * up. A closed panel either resumes the level or ends the attempt through end(), whose levelEnd
 * and choice Game reads in the hook at the end of the same update. Results are recorded before
 * CurrentLevel moves on, as they are filed under it.
 */
#include "states/LevelState.h"

#include <utility>

#include "services/SoundSystem.h"
#include "states/Game.h"
#include "states/LevelResults.h"

namespace vormelind {

void LevelState::enterState(Game& game) {
  // A number outside 1 to 60 is taken as level 1 for good, so that what follows (its record, the next level) fits.
  if (Utils.CurrentLevel < 1 || Utils.CurrentLevel > LEVEL_COUNT) Utils.CurrentLevel = 1;
  level = makeLevel(game.trialLayout ? *game.trialLayout : loadLayout(Utils.CurrentLevel));
  panels_ = std::make_unique<Panels>();  // After the level, since they read what it has set up.
  game.enterLevelState();
}

void LevelState::updateState(Game& game) {
  if (panel_) {
    servePanel();
  } else {
    // A pause or help request holds the level at once, so it does not play another frame before
    // the panel opens.
    if (!Utils.PauseOn && !Utils.HelpOn) level->update();
    openPanelIfDue();
  }
  game.updateLevelState();
}

void LevelState::exitState(Game& /*game*/) {
  // Undoes enterState backwards: panel_ points into panels_, and the panels read the level, so the
  // level goes last.
  panel_ = nullptr;
  panels_.reset();
  level->exitLevel();
}

void LevelState::openPanelIfDue() {
  // The order is the priority, and a request that loses stays set. With pause and help both on,
  // help opens after the pause panel has been closed to continue.
  if (Utils.PauseOn) {
    SoundSystem.PlaySound("selectGo");
    open(panels_->pausePanel);
  } else if (Utils.HelpOn) {
    if (!Utils.QuickHelp) SoundSystem.PlaySound("selectGo");
    open(panels_->helpPanel);
  } else if (Utils.RateOn) {
    open(panels_->ratePanel);
  } else if (level->LEVEL_WON_FLAG) {
    // The win flag stays set, but the open panel keeps this branch from running, and so the win
    // from being recorded, a second time.
    announceWin();
  } else if (level->GAME_OVER_FLAG) {
    open(panels_->gameOverPanel);
  }
}

void LevelState::open(LevelPanel& panel) {
  level->freeze();
  panel_ = &panel;
  panel.popUp();
}

void LevelState::announceWin() {
  // Also sets Utils.ChapterCompleted, which leaveWonLevel relies on.
  const WinNews news = recordWin();
  if (news.isNewRecord) panels_->levelCompletePanel.setNewRecord();
  if (news.endsChapterForFirstTime) panels_->levelCompletePanel.offerOnlyNext();
  open(panels_->levelCompletePanel);
}

void LevelState::servePanel() {
  panel_->update();
  if (!std::exchange(panel_->GET_OUT_FLAG, false)) return;
  if (panel_ == &panels_->pausePanel) {
    leavePause();
  } else if (panel_ == &panels_->helpPanel) {
    resume(Utils.HelpOn);
  } else if (panel_ == &panels_->ratePanel) {
    resume(Utils.RateOn);
  } else if (panel_ == &panels_->levelCompletePanel) {
    leaveWonLevel();
  } else {
    leaveLostLevel();
  }
}

void LevelState::resume(bool& request) {
  std::exchange(panel_, nullptr)->hide();
  // request is the Utils flag that opened the panel. Left set, it would open the same panel again
  // in the next frame.
  request = false;
  level->unfreeze();
}

void LevelState::leavePause() {
  if (panels_->pausePanel.CONTINUE_FLAG) {
    resume(Utils.PauseOn);
  } else if (panels_->pausePanel.REPEAT_FLAG) {
    end(REPEAT);
  } else if (panels_->pausePanel.QUIT_FLAG) {
    end(MENU);
  }
}

void LevelState::leaveWonLevel() {
  const int where = panels_->levelCompletePanel.choice;
  // After a chapter's last level both "next" and "menu" move on to the next chapter; a repeat does
  // not.
  if (Utils.ChapterCompleted && where != REPEAT) return leaveChapter();
  if (where == NEXT) ++Utils.CurrentLevel;
  end(where);
}

void LevelState::leaveLostLevel() {
  const int where = panels_->gameOverPanel.choice;
  if (where == NEXT) {
    // Next after a loss means skipping. Level 7 must be recorded while CurrentLevel is still 7,
    // and ChapterCompleted is up to date only after this call.
    recordSkip();
    ++Utils.CurrentLevel;
    if (Utils.ChapterCompleted) return leaveChapter();
  }
  end(where);
}

// The way to the next chapter leads through the menu, which shows its card.
void LevelState::leaveChapter() {
  increaseChapter();
  end(MENU);
}

void LevelState::end(int where) {
  choice = where;
  levelEnd = true;
}

}  // namespace vormelind
