// Sound as numbers, and the one filter that everything here is shaped with.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace vormelind {

inline constexpr int SAMPLE_RATE = 44100;

// One channel of sound. Full scale is -1 to 1.
using Samples = std::vector<float>;
// One channel, or left and right of equal length.
using Recording = std::vector<Samples>;

// How many samples last `seconds`.
inline size_t samplesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE)); }

// The factor that makes a sound `decibels` louder.
inline double gainOf(double decibels) { return std::pow(10, decibels / 20); }

// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  // The resonance that gives no peak.
  static constexpr double FLAT = std::numbers::sqrt2 / 2;

  struct Bands {
    double low, middle, high;
  };

  explicit Filter(double hertz = 0, double resonance = FLAT) { tune(hertz, resonance); }

  // Moves the frequency that parts the low band from the high.
  void tune(double hertz, double resonance) {
    step_ = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + step_ * (step_ + damping_));
  }

  // Takes the next sample and returns its three bands, which add up to it.
  Bands split(double sample) {
    // A filter left to die away in silence would reach denormal numbers, which are very slow.
    constexpr double FLOOR = 1e-20;
    const double high = (sample + FLOOR - (step_ + damping_) * bandState_ - lowState_) * scale_;
    const double band = step_ * high + bandState_;
    const double low = step_ * band + lowState_;
    bandState_ = band + step_ * high;
    lowState_ = low + step_ * band;
    return {low, band * damping_, high};
  }

 private:
  double step_ = 0, damping_ = 0, scale_ = 0;
  double bandState_ = 0, lowState_ = 0;
};

}  // namespace vormelind
