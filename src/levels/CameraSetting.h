// How the camera behaves in each of the sixty levels.
#pragma once

#include <algorithm>
#include <array>

namespace vormelind {

enum class CameraSetting {
  Rests,         // A little above the middle of the screen.
  RestsCentred,  // At its exact middle.
  FollowsHero,
};

constexpr CameraSetting cameraSettingOf(int level, bool isWideScreen) {
  constexpr std::array CENTRED{7, 8, 11, 12, 14, 15, 17, 20, 31, 33, 35, 39, 56, 57, 59, 60};
  constexpr std::array JOURNEYS{16, 19, 29, 32, 38};
  constexpr std::array WIDE_ROOMS{34, 36, 40};
  const auto isAmong = [level](const auto& levels) { return std::ranges::count(levels, level) > 0; };

  if (isAmong(WIDE_ROOMS)) return isWideScreen ? CameraSetting::RestsCentred : CameraSetting::FollowsHero;
  if (isAmong(JOURNEYS)) return CameraSetting::FollowsHero;
  return isAmong(CENTRED) ? CameraSetting::RestsCentred : CameraSetting::Rests;
}

}  // namespace vormelind
