// One cut-out on a chapter card. It circles with the plate, and always faces the player.
#pragma once

#include <optional>

#include "display/Image.h"
#include "interfaces/papercrafts/PaperKinds.h"
#include "utils/Marker.h"

namespace vormelind {

class Paper {
 public:
  // From a record of PapercraftScriptsManager. Its owner puts its pictures on display.
  explicit Paper(const GenericScript& record);

  Image image;
  std::optional<Image> shadowImage;

  // One step of its animation, if it has one.
  void update();
  // Moves its pictures to where it stands once the plate has turned by `angle`, clockwise as seen from above.
  void turnTo(double angle);
  // Whether it is drawn before `other`.
  bool isBehind(const Paper& other) const;

 private:
  const PaperKind& kind_;
  Point home_;          // Its point on the unturned plate, seen from above.
  double heightShift_;  // Its lift, in pixels.
  double depth_ = 0;    // How far below the plate's centre its point appears.
  bool isFirstFrame_;
  int updatesSinceFlip_ = 0;
};

}  // namespace vormelind
