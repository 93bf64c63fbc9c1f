// The three popsicles as the panels show them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "services/Utils.h"

namespace vormelind {

struct PopsiclePicture {
  int bit;  // In a popsicle mask.
  std::string_view revealed;
  std::string_view hidden;

  // Whether the player has taken it in this attempt.
  bool isTaken() const { return (Utils.PlayerPopsiclesDisplay & bit) != 0; }
};

// Red, green, blue.
inline constexpr std::array<PopsiclePicture, 3> POPSICLE_PICTURES{{
    {1, "popsicle1SmallSprite", "popsicle1SmallHiddenSprite"},
    {2, "popsicle2SmallSprite", "popsicle2SmallHiddenSprite"},
    {4, "popsicle3SmallSprite", "popsicle3SmallHiddenSprite"},
}};

// Those that the level in play holds.
inline std::vector<PopsiclePicture> popsiclesOfLevel() {
  std::vector<PopsiclePicture> held;
  for (const PopsiclePicture& popsicle : POPSICLE_PICTURES) {
    if (Utils.PlayerPopsiclesToGet & popsicle.bit) held.push_back(popsicle);
  }
  return held;
}

}  // namespace vormelind
