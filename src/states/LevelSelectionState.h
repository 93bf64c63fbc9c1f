// The twenty levels of the current chapter to choose from, and how well the player has done in them.
#pragma once

#include "states/BackdropScreen.h"

namespace vormelind {

class LevelSelectionState : public BackdropScreen {
 public:
  enum Choice { LEVEL = 1, MENU };

  LevelSelectionState();

  std::string_view name() const override { return "LevelSelectionState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;

 private:
  void addLevelButton(int index);
  void addLock(int index);
  const DisplayObject& addBackButton();
  void initBluePanel(const DisplayObject& backButton);
  void choose(Choice where, std::string_view sound);
};

}  // namespace vormelind
