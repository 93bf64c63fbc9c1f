// The "name=value" words of a line, and the sweeps that some of them hold.
#pragma once

#include <map>
#include <span>

#include "utils/SourceText.h"

namespace vormelind {

struct Range {
  double least, most;
};

// `word` as a number in `range`, or a failure of `line`. A note's name stands for its frequency.
double readNumber(const SourceLine& line, std::string_view word, Range range);

// A value that moves: "C4>G4:0.1>E4:0.2" goes from C4 to G4 in 0.1 seconds, on to E4 in 0.2 more, and stays.
struct Sweep {
  struct Point {
    double seconds, value;
  };
  std::vector<Point> points;

  // Whether there is a value at all.
  explicit operator bool() const { return !points.empty(); }
  // The value after `seconds`, moving by even steps; 0 if there is none.
  double at(double seconds) const;
  // The same, moving by even ratios, which is how the ear hears frequencies.
  double hertzAt(double seconds) const;
};

// Each reader leaves `value` alone if the line does not name it, and fails the line if what it says is wrong.
class Settings {
 public:
  Settings(const SourceLine& line, std::span<const std::string> words);

  void read(const std::string& name, double& value, Range range);
  void read(const std::string& name, Sweep& value, Range range);
  void readKey(const std::string& name, int& value);
  // Fails the line if it holds a setting that nobody has read.
  void finish() const;

 private:
  const SourceLine& line_;
  std::map<std::string, std::string> unread_;
};

// The pieces of `text` between its `separator`s.
std::vector<std::string_view> splitAt(char separator, std::string_view text);

}  // namespace vormelind
