// The moving pattern along both edges of a sliding area. A slide is over when its rails have faded.
#pragma once

#include <span>

#include "display/Container.h"
#include "display/Image.h"
#include "levels/Axis.h"
#include "utils/Fingerprint.h"

namespace vormelind {

class ScreenCamera;

class Rails {
 public:
  Rails(const Rect& area, const Axis& axis);

  // Shows the pattern of a slide that has come this far.
  void showTravel(double travel);
  // Also steps the fade-in, which runs to its end even while they fade out.
  void updateScreenPosition(const ScreenCamera& camera);
  void stepFadeOut();
  bool hasFaded() const { return rails_.alpha <= 0; }
  void addTo(Fingerprint& print) const { print.add(rails_.alpha, isFadingIn_, fadeInCounter_, fadeOutCounter_); }

 private:
  Point corner_;
  std::span<const Texture> frames_;
  Container rails_;
  std::vector<Image*> images_;
  bool isFadingIn_ = true;
  int fadeInCounter_ = 0;
  int fadeOutCounter_ = 0;
};

}  // namespace vormelind
