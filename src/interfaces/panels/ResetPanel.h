// Asks whether all progress is really to be erased, and erases it on a yes.
#pragma once

#include "display/Container.h"

namespace vormelind {

class ResetPanel : public Container {
 public:
  // The size is that of the title and the frame. The two buttons stand below them.
  ResetPanel(double panelWidth, double panelHeight);

  bool DONE_FLAG = false;  // Set by either answer, and cleared by the owner.

 private:
  void initText(double panelWidth, double panelHeight);
  void initButtons(double panelWidth, double top);
};

}  // namespace vormelind
