// The row that the main menu slides: the four chapter cards, and the bestiary one step to the left of the first.
#pragma once

#include <vector>

#include "interfaces/papercrafts/Papercraft.h"

namespace vormelind {

// At x = 0 the first card is in the middle of the screen. It takes no touches.
class ChapterStrip : public Container {
 public:
  static constexpr int LAST_CARD = PAPERCRAFT_KINDS.size() - 1;

  // The cards of chapters that are not open are locked, and so is one that has yet to be shown opening.
  ChapterStrip();

  const double stepX;  // From one card to the next.

  // Counted from 0.
  Papercraft& card(int index) const { return *papercrafts_[index]; }
  // The x of the strip that has that card in the middle.
  double positionOf(int index) const { return -index * stepX; }
  // The card that is nearest the middle with the strip at `position`. It may be beyond either end of the row.
  int nearestTo(double position) const { return -roundHalfUp(position / stepX); }

 private:
  std::vector<Papercraft*> papercrafts_;
};

}  // namespace vormelind
