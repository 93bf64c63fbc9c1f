// Boils a run of values down to one number, so that two moments of play can be told apart cheaply.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace vormelind {

class Fingerprint {
 public:
  // With a grain above 1, moments that are fewer frames apart than that may come out alike.
  explicit constexpr Fingerprint(int grain = 1) : grain_(grain) {}

  // Takes in numbers, flags and enumerators. Their order matters.
  template <typename... Values>
  constexpr void add(Values... values) {
    (mix(bitsOf(values)), ...);
  }

  // Takes in a quantity that changes by about `pace` in a frame.
  void addRunning(double quantity, double pace = 1) {
    add(grain_ == 1 ? quantity : std::floor(quantity / (pace * grain_)));
  }

  // Takes in things that can add themselves. Their order does not matter.
  void addAll(const auto& things) {
    std::uint64_t sum = 0;
    for (const auto& thing : things) {
      Fingerprint print(grain_);
      thing->addTo(print);
      sum += print.value();
    }
    add(sum);
  }

  constexpr std::uint64_t value() const { return value_; }

 private:
  template <typename Value>
  static constexpr std::uint64_t bitsOf(Value value) {
    if constexpr (std::is_floating_point_v<Value>) {
      return std::bit_cast<std::uint64_t>(value + 0.0);  // The sum makes -0 and 0 alike.
    } else {
      return static_cast<std::uint64_t>(value);
    }
  }

  constexpr void mix(std::uint64_t bits) {
    for (int round = 0; round < 2; ++round) {
      value_ = (value_ ^ bits) * 0x9E3779B97F4A7C15;
      bits = value_ >> 32;
    }
    value_ ^= bits;
  }

  int grain_;
  std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace vormelind
