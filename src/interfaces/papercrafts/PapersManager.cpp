/*
 * Keeps one paper for each layout record and restacks their images by depth after every update.
 * Papers stay in papers_ in layout order, and only the pointers in farToNear_ are sorted.
 */
#include "interfaces/papercrafts/PapersManager.h"

namespace vormelind {

PapersManager::PapersManager(Container& container, std::span<const GenericScript> records) : container_(container) {
  for (const GenericScript& record : records) {
    Paper& paper = papers_.emplace_back(record);
    container_.addChild(paper.image);
    // Each shadow goes in at index 0, so a later record's shadow lies beneath those of earlier
    // records.
    if (paper.shadowImage) container_.addChildAt(*paper.shadowImage, 0);
  }
  farToNear_.reserve(papers_.size());
}

void PapersManager::update(double angle) {
  for (Paper& paper : papers_) {
    paper.update();
    paper.turnTo(angle);
  }
  sortPapers();
}

void PapersManager::sortPapers() {
  farToNear_.clear();
  // Starts again from layout order, so last frame's stacking has no influence on this one.
  for (Paper& paper : papers_) farToNear_.push_back(&paper);
  // An insertion sort, which is stable and allocates nothing.
  for (std::size_t next = 1; next < farToNear_.size(); ++next) {
    for (std::size_t at = next; at > 0 && farToNear_[at]->isBehind(*farToNear_[at - 1]); --at) {
      std::swap(farToNear_[at], farToNear_[at - 1]);
    }
  }
  for (Paper* paper : farToNear_) container_.addChild(paper->image);
}

void PapersManager::showPictures(bool shown) {
  for (Paper& paper : papers_) paper.image.visible = shown;
}

}  // namespace vormelind
