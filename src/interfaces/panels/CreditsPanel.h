// The credits, which drift up through their frame without end and can be dragged.
#pragma once

#include <optional>

#include "interfaces/panels/BluePanel.h"

namespace vormelind {

class CreditsPanel : public Container {
 public:
  // `area` is where it stands on the logical screen. It must stay there, since its window is cut out of the stage.
  explicit CreditsPanel(const Rect& area);

  // One frame of the drift.
  void update();
  // Back to where the list began.
  void reset();

 private:
  void initStrings();
  void onClick(const Touch& touch);

  BluePanel bluePanel_;
  Container creditsLayer_;
  double yPos_ = 0;
  double yVel_ = 0;
  std::optional<double> touchedAt_;  // While a finger holds the list: its y, in stage pixels.
  Subscription touches_;
};

}  // namespace vormelind
