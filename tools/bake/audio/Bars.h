// The notation of a part, bar by bar: notes, rests, ties, degrees of the chord, dynamics and drum grids.
#pragma once

#include "Harmony.h"
#include "utils/SourceText.h"

namespace vormelind {

// Written time is counted in ticks, fine enough for triplets and dotted thirty-seconds.
inline constexpr int WHOLE_NOTE = 192;
inline constexpr int QUARTER_NOTE = WHOLE_NOTE / 4;

// The words between two bar lines.
struct Bar {
  SourceLine line;
  std::vector<std::string> words;
};

using Bars = std::vector<Bar>;

struct WrittenNote {
  int tick, ticks;  // From the start of the section.
  int key;
  double level;  // Decibels.
};

// What the parts of a section have in common.
struct Staff {
  int barTicks = WHOLE_NOTE;
  size_t barCount = 0;
  Bars chords;
};

// The notes of `bars`, repeated until they fill `staff`. Chords and their degrees lie from the key `lowest` up.
std::vector<WrittenNote> readNotes(const Bars& bars, const Staff& staff, int lowest);

// Fails unless the chords of `staff`, if it has any, are known ones that fill it when repeated.
void checkChords(const Staff& staff);

}  // namespace vormelind
