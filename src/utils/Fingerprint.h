// Boils a run of values down to one number, so that two moments of play can be told apart cheaply.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace vormelind {

class Fingerprint {
 public:
  // Takes in numbers, flags and enumerators. Their order matters.
  template <typename... Values>
  constexpr void add(Values... values) {
    (mix(bitsOf(values)), ...);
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

  std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace vormelind
