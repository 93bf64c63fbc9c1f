// The cut-outs of one chapter card.
#pragma once

#include <deque>
#include <vector>

#include "display/Container.h"
#include "interfaces/papercrafts/Paper.h"

namespace vormelind {

class PapersManager {
 public:
  // Puts the shadows behind what `container` already holds, and the cut-outs in front of it. Borrows the container.
  PapersManager(Container& container, std::span<const GenericScript> records);

  // Animates every paper, turns it to `angle`, and stacks them from far to near.
  void update(double angle);
  // Hide and show the cut-outs. Their shadows stay.
  void chapterLock() { showPictures(false); }
  void chapterUnlock() { showPictures(true); }

 private:
  void sortPapers();
  void showPictures(bool shown);

  Container& container_;
  std::deque<Paper> papers_;       // In the layout's order. A deque, since pictures on display cannot move.
  std::vector<Paper*> farToNear_;  // Kept, so that stacking them allocates nothing.
};

}  // namespace vormelind
