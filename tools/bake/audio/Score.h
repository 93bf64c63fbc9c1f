// A tune or an effect as read from its source: who plays which note when. An effect is only a very short score.
#pragma once

#include "Harmony.h"
#include "Instrument.h"

namespace vormelind {

struct Note {
  double start, seconds;
  int key;
  double level;  // Decibels.
};

// One player: an instrument, its place in the mix, and all that it plays.
struct Part {
  Instrument instrument;
  double level = 0;           // Decibels.
  double pan = 0;             // -1 is left and 1 right.
  double echo = 0, room = 0;  // How much of it goes to each.
  double octave = 0;          // How far above the written notes it sounds.
  int lowest = MIDDLE_C;      // The key from which its chords are built.
  std::vector<Note> notes;
};

struct Score {
  std::map<std::string, Part> parts;
  double seconds = 0;  // To the last bar line.
  bool loops = false;
  double echoSeconds = 0.25, echoFeedback = 0.35;
  double roomSeconds = 1.2;
  double loudness = 0;      // LUFS.
  SourceLine loudnessLine;  // Which is to blame if the result would clip.
};

using Band = std::map<std::string, Instrument>;

// The instruments that `lines` define. Throws SourceError.
Band readBand(const std::vector<SourceLine>& lines);

// The score in `lines`, which may use the instruments of `band` beside its own. Throws SourceError.
Score readScore(const std::vector<SourceLine>& lines, const Band& band);

}  // namespace vormelind
