// One attempt at one level: it runs the level, holds it for one panel at a time, and says where to go next.
#pragma once

#include <memory>

#include "interfaces/panels/GameOverPanel.h"
#include "interfaces/panels/HelpPanel.h"
#include "interfaces/panels/LevelCompletePanel.h"
#include "interfaces/panels/PausePanel.h"
#include "interfaces/panels/RatePanel.h"
#include "levels/Level.h"
#include "states/IState.h"

namespace vormelind {

class LevelState : public Screen {
 public:
  using enum LevelPanel::Choice;

  std::unique_ptr<Level> level;
  bool levelEnd = false;  // This screen's way of asking to leave. It is never cleared.

  bool isGameOver() const { return level->GAME_OVER_FLAG; }
  // The panel that is up, or null.
  const LevelPanel* panel() const { return panel_; }

  std::string_view name() const override { return "LevelState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;
  void exitState(Game& game) override;

 private:
  struct Panels {
    PausePanel pausePanel;
    HelpPanel helpPanel;
    RatePanel ratePanel;
    GameOverPanel gameOverPanel;
    LevelCompletePanel levelCompletePanel;
  };

  void openPanelIfDue();
  void open(LevelPanel& panel);
  void announceWin();

  void servePanel();
  void resume(bool& request);
  void leavePause();
  void leaveWonLevel();
  void leaveLostLevel();
  void leaveChapter();
  void end(int where);

  std::unique_ptr<Panels> panels_;
  LevelPanel* panel_ = nullptr;  // The one for which the level is frozen.
};

}  // namespace vormelind
