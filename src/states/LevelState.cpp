#include "states/LevelState.h"

namespace vormelind {

void LevelState::enterState(Game& game) {
  level = makeLevel(game.trialLayout ? *game.trialLayout : loadLayout(Utils.CurrentLevel));
  game.enterLevelState();
}

void LevelState::updateState(Game& game) {
  if (!level->FREEZE_FLAG) {
    level->update();
    if (level->LEVEL_WON_FLAG || level->GAME_OVER_FLAG) level->freeze();
  }
  game.updateLevelState();
}

void LevelState::exitState(Game& /*game*/) { level->exitLevel(); }

}  // namespace vormelind
