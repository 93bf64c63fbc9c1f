/*
 * The constructor splits a line's words into a map, and each read takes its setting out again.
 * What is left when finish is called is a name that nobody asked for, so callers read all that
 * they know and then finish. Sweeps are stored as points in time, and follow finds the leg that a
 * moment falls in.
 */
#include "Settings.h"

#include <cmath>
#include <sstream>

#include "Harmony.h"

namespace vormelind {
namespace {

// The least is above 0 so that the points of a sweep lie at rising times, and follow never divides
// by 0.
constexpr Range SWEEP_SECONDS = {0.001, 20};

// Takes the first leg that ends after `seconds`. Past the last point, or with a single point, the
// value stays put.
template <typename Blend>
double follow(const std::vector<Sweep::Point>& points, double seconds, Blend blend) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Sweep::Point& from = points[i - 1];
    const Sweep::Point& to = points[i];
    if (seconds < to.seconds)
      return blend(from.value, to.value, (seconds - from.seconds) / (to.seconds - from.seconds));
  }
  return points.empty() ? 0 : points.back().value;
}

}  // namespace

double readNumber(const SourceLine& line, std::string_view word, Range range) {
  // The range applies to the frequency of a note, not to its key.
  const std::optional<int> key = keyNamed(word);
  const double value = key ? hertzOf(*key) : line.real(word);
  if (value < range.least || value > range.most) {
    std::ostringstream complaint;
    complaint << "'" << word << "' is not between " << range.least << " and " << range.most;
    line.fail(complaint.str());
  }
  return value;
}

double Sweep::at(double seconds) const {
  return follow(points, seconds, [](double from, double to, double part) { return std::lerp(from, to, part); });
}

// Halfway from 200 to 800 this gives 200 * 4^0.5 = 400, where even steps give 500. The values must
// not be 0, as each leg divides by its start.
double Sweep::hertzAt(double seconds) const {
  return follow(points, seconds, [](double from, double to, double part) { return from * std::pow(to / from, part); });
}

Settings::Settings(const SourceLine& line, std::span<const std::string> words) : line_(line) {
  for (const std::string& word : words) {
    const std::vector<std::string_view> sides = splitAt('=', word);
    // A word with no "=" gives one piece and "a=b=c" three, so both are refused.
    if (sides.size() != 2) line.fail("'" + word + "' should read name=value");
    if (!unread_.emplace(sides[0], sides[1]).second) line.fail("'" + std::string(sides[0]) + "' is set twice");
  }
}

void Settings::read(const std::string& name, double& value, Range range) {
  // An absent name extracts nothing, which leaves the caller's default in place.
  if (const auto setting = unread_.extract(name)) value = readNumber(line_, setting.mapped(), range);
}

void Settings::read(const std::string& name, Sweep& value, Range range) {
  const auto setting = unread_.extract(name);
  if (!setting) return;
  const std::vector<std::string_view> legs = splitAt('>', setting.mapped());
  value.points = {{0, readNumber(line_, legs[0], range)}};
  for (const std::string_view leg : std::span(legs).subspan(1)) {
    const std::vector<std::string_view> goal = splitAt(':', leg);
    if (goal.size() != 2) line_.fail("a sweep reads from>to:seconds");
    // Each time is counted from the leg before: "C4>G4:0.1>E4:0.2" puts its points at 0, 0.1 and
    // 0.3.
    value.points.push_back(
        {value.points.back().seconds + readNumber(line_, goal[1], SWEEP_SECONDS), readNumber(line_, goal[0], range)});
  }
}

void Settings::readKey(const std::string& name, int& value) {
  const auto setting = unread_.extract(name);
  if (!setting) return;
  const std::optional<int> key = keyNamed(setting.mapped());
  if (!key) line_.fail("'" + setting.mapped() + "' is not a note");
  value = *key;
}

void Settings::finish() const {
  if (!unread_.empty()) line_.fail("there is no setting '" + unread_.begin()->first + "' here");
}

// There is always at least one piece, even for empty text, so callers may take the first
// unchecked. The pieces point into `text`, which must outlive them.
std::vector<std::string_view> splitAt(char separator, std::string_view text) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace vormelind
