// The wordless comic that opens a chapter: five scenes that come and go, and then the chapter's first level.
#pragma once

#include <vector>

#include "display/Image.h"
#include "states/BackdropScreen.h"

namespace vormelind {

class IntroState : public BackdropScreen {
 public:
  enum Choice { LEVEL = 1 };

  IntroState();
  ~IntroState() override;

  std::string_view name() const override { return "IntroState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;

 private:
  void initScenes();
  void onClick(const Touch& touch);
  bool isAlreadyOut() const { return choice != NO_CHOICE; }

  std::vector<Image*> introScenes_;
  int frame_ = 0;
  Subscription touches_;
};

}  // namespace vormelind
