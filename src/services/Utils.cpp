/*
 * Connects the shared settings to the stage and to the saved help flags. The flags live in
 * SaveManager.LocalData, which is why a const method here can change them.
 */
#include "services/Utils.h"

#include "display/Stage.h"
#include "services/SaveManager.h"

namespace vormelind {
namespace {

// The level's entry of `levelTutorials`, or null if it has no help page.
bool* helpSeen(int level) {
  const auto& levels = SharedSettings::TUTORIAL_LEVELS;
  const auto found = std::ranges::find(levels, level);
  // The position in the list is the index of the flag: level 5 is third, so it uses entry 2.
  return found == levels.end() ? nullptr : &SaveManager.LocalData.levelTutorials[found - levels.begin()];
}

}  // namespace

void SharedSettings::Init(Stage& stage) {
  rootStage = &stage;
  SCREEN_WIDTH = stage.size.width;
  SCREEN_HEIGHT = stage.size.height;
}

bool SharedSettings::IsTutorialLevel() const { return helpSeen(CurrentLevel) != nullptr; }

bool SharedSettings::IsCurrentLevelTutorialUnlocked() const { return IsTutorialLevel() && *helpSeen(CurrentLevel); }

void SharedSettings::UnlockCurrentLevelTutorial() const {
  if (bool* const seen = helpSeen(CurrentLevel)) *seen = true;
}

}  // namespace vormelind
