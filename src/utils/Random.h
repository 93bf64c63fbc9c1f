// The game's one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace vormelind {

// The SplitMix64 generator.
class RandomSource {
 public:
  explicit constexpr RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  // A uniform number in [0, 1).
  constexpr double Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
  }

  // A uniform whole number from 0 to `count` - 1.
  constexpr int Below(int count) { return static_cast<int>(Next() * count); }

 private:
  std::uint64_t state_;
};

inline RandomSource Random;

}  // namespace vormelind
