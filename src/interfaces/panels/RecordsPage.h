// The two pages of our own game services: the achievements, and each chapter's best score.
#pragma once

#include <functional>

#include "display/Tween.h"
#include "interfaces/panels/BluePanel.h"
#include "services/LocalGameServices.h"

namespace vormelind {

// Takes every touch on the screen.
class RecordsPage : public Container {
 public:
  // Fades in. A tap anywhere calls `onClose`, which may destroy the page.
  RecordsPage(LocalGameServices::Page page, const LocalGameServices::Records& records, std::function<void()> onClose);

 private:
  void listAchievements(const LocalGameServices::Records& records);
  void listScores(const LocalGameServices::Records& records);
  // Rules off one of `count` equal rows and puts a badge at its left. Returns the room beside the badge.
  Rect addRow(int index, int count, bool isEarned);

  BluePanel bluePanel_;
  Tween entrance_;
  Subscription touches_;
};

}  // namespace vormelind
