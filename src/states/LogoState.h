// The first screen: the maker's logo rises from its own shadow. It is laid out in device pixels.
#pragma once

#include "display/Container.h"
#include "display/Image.h"
#include "states/IState.h"

namespace vormelind {

class LogoState : public Screen {
 public:
  LogoState();
  ~LogoState() override;

  std::string_view name() const override { return "LogoState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;

 private:
  void showShadow();
  void liftLogo();

  const int scale_;
  Container container_;
  Image logoShadow_;
  Image logoImage_;
  int fadeCounter_ = -5;
  int liftCounter_ = 0;
  int soundCounter_ = 0;
};

}  // namespace vormelind
