// The framed blue panel behind every dialog. Whatever its owner adds to it lies above the frame.
#pragma once

#include "display/Container.h"

namespace vormelind {

class BluePanel : public Container {
 public:
  // At least 16 by 16, which is the four corners alone.
  BluePanel(double panelWidth, double panelHeight);

  const double WIDTH;
  const double HEIGHT;

  // Adds a pale separator.
  void drawLine(double left, double top, double lineWidth, double lineHeight);
};

}  // namespace vormelind
