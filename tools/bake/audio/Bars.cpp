/*
 * Turns the written bars of a part into notes with a tick, a length, a key and a level.
 * readNotes() repeats the bars through the section and feeds them to one Player, whose position
 * moves on with each word and picks the chord that "*" and the degrees refer to. Mistakes are
 * reported through the source line of the bar they are in. checkChords() tests a section's chords
 * by themselves, whether or not a part follows them.
 */
#include "Bars.h"

#include <map>

#include "Settings.h"

namespace vormelind {
namespace {

// Both tables are in decibels and add up in a grid: "X" under "f" is 2.5 + 3 = 5.5.
const std::map<std::string, double> DYNAMICS = {{"p", -7}, {"mp", -3.5}, {"mf", 0}, {"f", 2.5}};
const std::map<char, double> STROKES = {{'o', -7}, {'x', 0}, {'X', 3}};

// `bars` must not be empty, as its size is the divisor.
void checkFills(const Bars& bars, const Staff& staff) {
  if (staff.barCount % bars.size() == 0) return;
  bars.back().line.fail(std::to_string(bars.size()) + " bars do not go evenly into the section's " +
                        std::to_string(staff.barCount));
}

Chord readChord(const SourceLine& line, const std::string& symbol) {
  const std::optional<Chord> chord = chordNamed(symbol);
  if (!chord) line.fail("'" + symbol + "' is not a chord");
  return *chord;
}

// "4" is a quarter note, "8." a dotted eighth and "12" one of an eighth-note triplet.
int readLength(const SourceLine& line, std::string_view word) {
  const bool dotted = word.ends_with('.');
  // A dot makes the span 288 ticks, so "8." is 36 and "12" is 192 / 12 = 16. Lengths that are not
  // whole ticks are refused: "5" leaves a remainder of 2.
  const int span = dotted ? WHOLE_NOTE * 3 / 2 : WHOLE_NOTE;
  const int division = line.integer(word.substr(0, word.size() - dotted));
  if (division <= 0 || span % division != 0) line.fail("'" + std::string(word) + "' is not a note length");
  return span / division;
}

// Reads one part through one section, remembering the length and the dynamic last written.
class Player {
 public:
  Player(const Staff& staff, int lowest) : staff_(staff), lowest_(lowest) {}

  void read(const Bar& bar) {
    const int start = tick_;
    for (const std::string& word : bar.words) {
      if (DYNAMICS.contains(word)) {
        level_ = DYNAMICS.at(word);
      } else if (word.find_first_not_of("Xxo.") == std::string::npos) {
        readGrid(bar.line, word);
      } else {
        readNote(bar.line, word);
      }
    }
    // Each bar must end exactly on its bar line. The bar number below relies on this, since it
    // divides the start by the length of a bar.
    if (tick_ - start == staff_.barTicks) return;
    bar.line.fail("bar " + std::to_string(start / staff_.barTicks + 1) + " of the section is too " +
                  (tick_ - start < staff_.barTicks ? "short" : "long"));
  }

  const std::vector<WrittenNote>& notes() const { return notes_; }

 private:
  void readGrid(const SourceLine& line, const std::string& grid) {
    const int steps = static_cast<int>(grid.size());
    if (staff_.barTicks % steps != 0) line.fail("a bar cannot be cut into " + std::to_string(steps) + " steps");
    // A grid spans a whole bar however many strokes it has: 16 strokes in 192 ticks are 12 ticks
    // each. It therefore cannot share its bar with notes.
    const int ticks = staff_.barTicks / steps;
    for (const char stroke : grid) {
      if (stroke != '.') notes_.push_back({tick_, ticks, lowest_, level_ + STROKES.at(stroke)});
      tick_ += ticks;
    }
    // A tie cannot reach back to a drum stroke.
    tieable_ = 0;
  }

  void readNote(const SourceLine& line, std::string_view word) {
    // The staccato mark comes last, as in "C4/8'", so it is taken off before the length is read.
    const bool staccato = word.ends_with('\'');
    word.remove_suffix(staccato);
    const size_t slash = word.find('/');
    if (slash != std::string_view::npos) ticks_ = readLength(line, word.substr(slash + 1));
    const std::string_view name = word.substr(0, slash);
    // Staccato halves the sound but not the time taken: a quarter sounds for 24 ticks, and the
    // next note still starts after 48.
    const int sounding = staccato ? ticks_ / 2 : ticks_;

    if (name == "~") {
      if (tieable_ == 0) line.fail("there is no note before the tie");
      // The struck notes now last until the end of the tie. A quarter from tick 144, tied to
      // another at 192, becomes 240 - 144 = 96 ticks. The count stays, so ties can follow one
      // another, also across a bar line.
      for (WrittenNote& note : std::span(notes_).last(tieable_)) note.ticks = tick_ + sounding - note.tick;
    } else {
      const std::vector<int> keys = keysOf(line, name);
      for (const int key : keys) notes_.push_back({tick_, sounding, key, level_});
      // A rest has no keys and sets this to 0, so nothing can be tied to it.
      tieable_ = keys.size();
    }
    tick_ += ticks_;
  }

  std::vector<int> keysOf(const SourceLine& line, std::string_view name) const {
    if (name == "r") return {};
    if (name == "*") return chordNow(line).voicing(lowest_);
    std::vector<int> keys;
    for (const std::string_view one : splitAt('+', name)) {
      // Degrees start with a digit and key names with a letter, so "1+5+C5" can mix them.
      const bool isDegree = !one.empty() && one[0] >= '0' && one[0] <= '9';
      const std::optional<int> key = isDegree ? chordNow(line).degree(line.integer(one), lowest_) : keyNamed(one);
      if (!key) line.fail("'" + std::string(one) + "' is not a note");
      keys.push_back(*key);
    }
    return keys;
  }

  // The chords of a bar share it equally.
  Chord chordNow(const SourceLine& line) const {
    if (staff_.chords.empty()) line.fail("the section has no chords to follow");
    const Bar& bar = staff_.chords[tick_ / staff_.barTicks % staff_.chords.size()];
    // Multiplying before dividing finds the chord's place: with two chords in 192 ticks, tick 96
    // gives 96 * 2 / 192 = 1, the second.
    return readChord(bar.line, bar.words[tick_ % staff_.barTicks * bar.words.size() / staff_.barTicks]);
  }

  const Staff& staff_;
  int lowest_;
  int tick_ = 0, ticks_ = QUARTER_NOTE;
  double level_ = 0;
  size_t tieable_ = 0;  // How many of the last notes were struck together.
  std::vector<WrittenNote> notes_;
};

}  // namespace

std::vector<WrittenNote> readNotes(const Bars& bars, const Staff& staff, int lowest) {
  checkFills(bars, staff);
  // A single player reads every round, so length, dynamic and ties carry over into a repeat, and
  // the chords may differ from round to round.
  Player player(staff, lowest);
  for (size_t i = 0; i < staff.barCount; ++i) player.read(bars[i % bars.size()]);
  return player.notes();
}

void checkChords(const Staff& staff) {
  if (!staff.chords.empty()) checkFills(staff.chords, staff);
  for (const Bar& bar : staff.chords) {
    for (const std::string& symbol : bar.words) readChord(bar.line, symbol);
  }
}

}  // namespace vormelind
