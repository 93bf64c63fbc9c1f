/*
 * Puts up one text field as large as the screen, and closes the game at the 150th update or at the
 * first one after a touch has ended.
 */
#include "states/SaveInUseState.h"

#include "display/Stage.h"
#include "display/TextField.h"
#include "services/StringsManager.h"
#include "services/Utils.h"
#include "states/Game.h"

namespace vormelind {

void SaveInUseState::enterState(Game& game) {
  container_.setScale(Utils.GFX_SCALE);
  container_.add<TextField>(Utils.LogicalWidth(), SharedSettings::LOGICAL_HEIGHT, StringsManager.Text("save_in_use"),
                            SharedSettings::GetSmallFontWhite());
  game.addChild(container_);
  // The listener only notes the tap; updateState() does the closing, outside the touch callback.
  touches_ = Utils.rootStage->touched.listen([this](const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) tapped_ = true;
  });
}

void SaveInUseState::updateState(Game& game) {
  if (++frames_ >= SHOWN_FRAMES || tapped_) game.close();
}

}  // namespace vormelind
