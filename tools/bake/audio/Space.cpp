/*
 * Both effects run sample by sample over delays that feed one another, and add only the delayed
 * sound to the mix. In each step the delays are all read before one is written, because writing
 * replaces the sample just due and moves on. The mix must be as long as what is sent.
 */
#include "Space.h"

#include <array>

namespace vormelind {
namespace {

// A stretch of air: what goes in comes out later, with less treble.
class Delay {
 public:
  Delay(size_t length, double hertz) : samples_(length), dullness_(hertz) {}

  double out() const { return samples_[next_]; }

  void in(double sample) {
    samples_[next_] = static_cast<float>(dullness_.split(sample).low);
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  Samples samples_;
  size_t next_ = 0;
  Filter dullness_;
};

}  // namespace

void addEcho(const Samples& sent, double seconds, double feedback, Recording& mix) {
  constexpr double ECHO_HERTZ = 2800;
  Delay left(samplesIn(seconds), ECHO_HERTZ), right = left;
  for (size_t i = 0; i < sent.size(); ++i) {
    const double fromLeft = left.out(), fromRight = right.out();
    // New sound enters only on the left, so the repeats alternate: left at full strength, right at
    // 0.35 with that feedback, left again at 0.1225, before the filters dull them.
    left.in(sent[i] + fromRight * feedback);
    right.in(fromLeft * feedback);
    mix.front()[i] += static_cast<float>(fromLeft);
    mix.back()[i] += static_cast<float>(fromRight);
  }
}

// Eight paths between walls, each feeding all the others. Their lengths are primes, so that no note is favoured.
void addRoom(const Samples& sent, double seconds, Recording& mix) {
  constexpr std::array<size_t, 8> LENGTHS = {887, 1153, 1433, 1747, 2053, 2411, 2803, 3299};
  constexpr double WALL_HERTZ = 4500, BOOM_HERTZ = 220, DIED_AWAY = -60, RETURN = 0.35;

  std::vector<Delay> paths;
  std::array<double, LENGTHS.size()> kept{}, arrived{};
  for (const size_t length : LENGTHS) {
    // A longer path is travelled less often, so it must lose more each time to die away together
    // with the others. In a room of 1.2 seconds, 887 samples cost about 1 decibel and 3299 about
    // 3.7.
    kept[paths.size()] = gainOf(DIED_AWAY * static_cast<double>(length) / (seconds * SAMPLE_RATE));
    paths.emplace_back(length, WALL_HERTZ);
  }
  Filter boom(BOOM_HERTZ);
  for (size_t i = 0; i < sent.size(); ++i) {
    double scattered = 0;
    for (size_t path = 0; path < paths.size(); ++path) {
      arrived[path] = paths[path].out() * kept[path];
      scattered += arrived[path] * 2 / LENGTHS.size();
      (path % 2 == 0 ? mix.front() : mix.back())[i] += static_cast<float>(arrived[path] * RETURN);
    }
    const double fresh = boom.split(sent[i]).high;
    for (size_t path = 0; path < paths.size(); ++path) {
      // Taking a quarter of the sum from each path, after passing them round, keeps the total
      // energy. Only `kept` and the dull walls make the room fade.
      paths[path].in((path % 4 < 2 ? fresh : -fresh) + arrived[(path + 3) % paths.size()] - scattered);
    }
  }
}

}  // namespace vormelind
