// The game's logo with its three moving parts: Brumo who peeps out, the stars, and the needle of the compass.
#pragma once

#include "display/Container.h"
#include "display/Tween.h"
#include "interfaces/HudImage.h"

namespace vormelind {

// Its origin is the top left corner of the lettering.
class TitleLogo : public Container {
 public:
  // Brumo and the stars begin behind the lettering, and bounce out by themselves.
  TitleLogo();

  // The size of the lettering alone.
  static Size size();

  // Once a frame: the needle and the stars.
  void update();
  // Once a frame more while the title waits: now and then the needle wobbles and Brumo hops.
  void fidget();
  // Puts every part at rest at once.
  void settle();
  // Brumo stands still and the stars twinkle fast: the player has tapped.
  void cheer();

 private:
  void turnCompass();
  void twinkle();
  void hop();
  void hopBack();
  void restBrumo();

  HudImage& stars_;
  HudImage& brumo_;
  HudImage& compass_;
  Tween starsTween_;
  Tween brumoTween_;

  int framesUntilSwing_;
  double swingPhase_ = 0;
  double swingAmplitude_ = 0;
  double framesUntilWobble_;
  double wobblePhase_ = 0;  // Above 0 while a wobble runs, or waits for the swing to die down.

  int framesUntilHop_;
  bool mayHop_ = true;

  int framesPerTwinkle_;
  int twinkleCounter_ = 0;
  bool showsSecondStars_ = true;  // Not so at first, which makes the first picture last twice as long.
};

}  // namespace vormelind
