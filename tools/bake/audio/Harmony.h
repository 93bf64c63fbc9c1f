// The names of notes and chords. A key is a piano key, numbered as in MIDI: C4 is 60.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vormelind {

inline constexpr int OCTAVE = 12;
inline constexpr int MIDDLE_C = 60;

// The key with a name such as "C4", "F#5" or "Bb2".
std::optional<int> keyNamed(std::string_view name);

// The frequency of a key.
double hertzOf(int key);

struct Chord {
  int root = 0;            // Semitones above C.
  std::vector<int> tones;  // Semitones above the root: itself, the third, the fifth and perhaps one more.

  // The key of degree 1, 3, 5, 7, 8, 9, 10, 12 or 15, counted from the first root at or above the key `lowest`.
  std::optional<int> degree(int number, int lowest) const;
  // The whole chord within the octave from `lowest`, so that one chord moves to the next by small steps.
  std::vector<int> voicing(int lowest) const;
};

// The chord with a symbol such as "C", "F#m7" or "Bbmaj7".
std::optional<Chord> chordNamed(std::string_view symbol);

}  // namespace vormelind
