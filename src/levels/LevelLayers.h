// The display layers of a level, and the order in which the things of the world cover each other.
#pragma once

#include <string>
#include <string_view>

#include "display/Container.h"

namespace vormelind {

// Display names that lift a picture of the world above all others, and that sink it below them.
inline constexpr std::string_view TOP_NAME = "top";
inline constexpr std::string_view BOTTOM_NAME = "bottom";

// A display name such as "block_64_48". Of two pictures at the same height, the first by name is in front.
std::string displayName(std::string_view prefix, Point position);

class LevelLayers {
 public:
  // Goes on top of the root layer, and lends its layers to Utils for as long as it lives.
  LevelLayers();
  ~LevelLayers();

  void leaveScreen() { gameMovie_.removeFromParent(); }
  // Puts what is lower on the screen in front.
  void sortWorldDisplayObjects();

 private:
  Container gameMovie_;
  Container backWorld_;
  Container world_;
  Container topWorld_;
};

}  // namespace vormelind
