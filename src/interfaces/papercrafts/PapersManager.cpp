#include "interfaces/papercrafts/PapersManager.h"

namespace vormelind {

PapersManager::PapersManager(Container& container, std::span<const GenericScript> records) : container_(container) {
  for (const GenericScript& record : records) {
    Paper& paper = papers_.emplace_back(record);
    container_.addChild(paper.image);
    if (paper.shadowImage) container_.addChildAt(*paper.shadowImage, 0);
  }
}

void PapersManager::update(double angle) {
  for (Paper& paper : papers_) {
    paper.update();
    paper.turnTo(angle);
  }
  sortPapers();
}

void PapersManager::sortPapers() {
  std::vector<Paper*> farToNear;
  farToNear.reserve(papers_.size());
  for (Paper& paper : papers_) farToNear.push_back(&paper);
  std::ranges::stable_sort(farToNear, [](const Paper* one, const Paper* other) { return one->isBehind(*other); });
  for (Paper* paper : farToNear) container_.addChild(paper->image);
}

void PapersManager::showPictures(bool shown) {
  for (Paper& paper : papers_) paper.image.visible = shown;
}

}  // namespace vormelind
