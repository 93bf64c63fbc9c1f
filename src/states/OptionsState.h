// The sound switches, the credits, and the way to erase all progress.
#pragma once

#include <functional>

#include "interfaces/panels/CreditsPanel.h"
#include "interfaces/panels/ResetPanel.h"
#include "services/Clients.h"
#include "states/BackdropScreen.h"

namespace vormelind {

class OptionsState : public BackdropScreen {
 public:
  OptionsState();

  std::string_view name() const override { return "OptionsState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;

 private:
  void addButton(int row, std::string_view displayName, std::string_view art, std::function<void()> action);
  // The question and the credits share one place.
  void showResetQuestion(bool shown);

  CreditsPanel creditsPanel_;
  ResetPanel resetPanel_;
  CrossPromotionLog promotionLog_;
};

}  // namespace vormelind
