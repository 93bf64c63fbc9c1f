// The title screen: the logo drops in, and a prompt blinks until the player taps.
#pragma once

#include "interfaces/TitleLogo.h"
#include "interfaces/WhiteFlash.h"
#include "interfaces/panels/Banner.h"
#include "states/BackdropScreen.h"

namespace vormelind {

class SplashState : public BackdropScreen {
 public:
  SplashState();

  std::string_view name() const override { return "SplashState"; }
  void enterState(Game& game) override;
  void updateState(Game& game) override;

 private:
  enum class Phase { Dropping, Rising, Waiting, Leaving };

  void logoComplete();
  void onClick(const Touch& touch);
  void removeTweensAndSetLogoReady();
  void start();
  void enter(Phase phase);

  void blinkPrompt();
  void updateLeaving();
  void playThuds() const;
  void fadeCover();

  TitleLogo logo_;
  Banner prompt_{"start"};
  Quad whiteFade_;
  WhiteFlash flash_{logo_};
  Tween logoTween_;
  Tween promptTween_;
  Subscription touches_;

  Phase phase_ = Phase::Dropping;
  int frame_ = 0;
  int promptCounter_ = 0;  // Since the prompt began the blink that it is in.
  int coverCounter_ = 0;
};

}  // namespace vormelind
