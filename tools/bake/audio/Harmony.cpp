/*
 * Works out keys and chords from their names by arithmetic on semitones. takeLetter() reads the
 * front of both kinds of name and leaves the rest for an octave digit or a chord quality. Chords
 * keep their root without an octave, and firstKeyFrom() places it on the keyboard when keys are
 * asked for.
 */
#include "Harmony.h"

#include <cmath>
#include <map>

namespace vormelind {
namespace {

// Takes a letter and its sharp or flat off the front of `name`, and returns their semitones above C.
std::optional<int> takeLetter(std::string_view& name) {
  // A letter's position is its semitone, with blanks for the black keys: G is at 7.
  constexpr std::string_view KEYBOARD = "C D EF G A B";
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return {};
  const int natural = static_cast<int>(KEYBOARD.find(name[0]));
  name.remove_prefix(1);
  // This gives 1, -1 or 0. The sum is not wrapped, so Cb is -1 and "Cb4" is 59, the key below C4.
  const int accidental = name.starts_with('#') - name.starts_with('b');
  if (accidental != 0) name.remove_prefix(1);
  return natural + accidental;
}

int firstKeyFrom(int lowest, int semitonesAboveC) {
  // C++ remainders can be negative, hence the second round. From 40 up to a C: -40 % 12 is -4,
  // which becomes 8 and gives key 48.
  return lowest + ((semitonesAboveC - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

std::optional<int> keyNamed(std::string_view name) {
  const std::optional<int> letter = takeLetter(name);
  if (!letter || name.size() != 1 || name[0] < '0' || name[0] > '8') return {};
  // "Bb2" is 60 - 2 * 12 + 10 = 46.
  return MIDDLE_C + (name[0] - '4') * OCTAVE + *letter;
}

double hertzOf(int key) {
  constexpr int A4 = 69;
  constexpr double A4_HERTZ = 440;
  return A4_HERTZ * std::exp2(static_cast<double>(key - A4) / OCTAVE);
}

std::optional<int> Chord::degree(int number, int lowest) const {
  const int bottom = firstKeyFrom(lowest, root);
  switch (number) {
    case 1: return bottom;
    case 3: return bottom + tones[1];
    case 5: return bottom + tones[2];
    // A chord of three tones has no seventh, and the root an octave up stands in.
    case 7: return bottom + (tones.size() > 3 ? tones[3] : OCTAVE);
    case 8: return bottom + OCTAVE;
    // The ninth is a whole tone above the octave in every chord.
    case 9: return bottom + OCTAVE + 2;
    case 10: return bottom + OCTAVE + tones[1];
    case 12: return bottom + OCTAVE + tones[2];
    case 15: return bottom + 2 * OCTAVE;
    default: return {};
  }
}

std::vector<int> Chord::voicing(int lowest) const {
  std::vector<int> keys = tones;
  // Folded into one octave, a major seventh would rub against its root. The bass has the root anyway.
  if (keys.back() == OCTAVE - 1) keys.erase(keys.begin());
  // Keys are not sorted: Cmaj7 from 55 gives 64, 55, 59.
  for (int& key : keys) key = firstKeyFrom(lowest, root + key);
  return keys;
}

std::optional<Chord> chordNamed(std::string_view symbol) {
  static const std::map<std::string_view, std::vector<int>> QUALITIES = {
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},
      {"6", {0, 4, 7, 9}},  {"m6", {0, 3, 7, 9}},  {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
      {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
  };
  // This must come before the lookup, as it strips the root from `symbol`: "Am7" is then looked up
  // as "m7", and "A" as the empty name of a major chord.
  const std::optional<int> root = takeLetter(symbol);
  const auto quality = QUALITIES.find(symbol);
  if (!root || quality == QUALITIES.end()) return {};
  return Chord{*root, quality->second};
}

}  // namespace vormelind
