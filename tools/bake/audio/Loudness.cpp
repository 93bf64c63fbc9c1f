/*
 * Both loudness figures slide a window over one power curve, made by filtering each channel,
 * squaring it and adding the channels up. The window with the most energy is turned into decibels:
 * the whole recording for the average, a tenth of a second for the burst.
 */
#include "Loudness.h"

#include <algorithm>

namespace vormelind {
namespace {

// The loudest stretch of `window` samples, as heard: the ear misses the deepest bass and favours the treble.
double loudestStretch(const Recording& recording, size_t window) {
  constexpr double RUMBLE_HERTZ = 38, TREBLE_HERTZ = 1682, TREBLE_GAIN = 1.585, MIDDLE_GAIN = 1.259;
  constexpr double LUFS_OFFSET = -0.691;

  std::vector<double> power(recording[0].size());
  for (const Samples& channel : recording) {
    Filter rumble(RUMBLE_HERTZ, 0.5), treble(TREBLE_HERTZ);
    for (size_t i = 0; i < power.size(); ++i) {
      const Filter::Bands bands = treble.split(rumble.split(channel[i]).high);
      const double heard = bands.low + MIDDLE_GAIN * bands.middle + TREBLE_GAIN * bands.high;
      // One channel has its power doubled, 2 / 1, while two channels are weighed 2 / 2 = 1 each.
      power[i] += heard * heard * 2 / static_cast<double>(recording.size());
    }
  }
  double energy = 0, most = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    // A recording shorter than the window drops nothing here but is still divided by the full
    // window, as if silence followed it.
    energy += power[i] - (i >= window ? power[i - window] : 0);
    most = std::max(most, energy);
  }
  return LUFS_OFFSET + 10 * std::log10(most / static_cast<double>(window));
}

}  // namespace

double averageLoudness(const Recording& recording) { return loudestStretch(recording, recording[0].size()); }

double burstLoudness(const Recording& recording) { return loudestStretch(recording, samplesIn(0.1)); }

double peakOf(const Recording& recording) {
  float peak = 0;
  for (const Samples& channel : recording) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

}  // namespace vormelind
