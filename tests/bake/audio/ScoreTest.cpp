// From the written notation to notes and to sound, and the mistakes that stop the build.
#include <gtest/gtest.h>

#include <sstream>

#include "Encoding.h"
#include "Loudness.h"
#include "Mixdown.h"

namespace vormelind {
namespace {

// At this tempo a beat is a second. What follows begins on line 4.
const std::string OPENING = "loudness -20\npart lead organ from=E2\nsection first tempo=60 beats=2\n";

// The band has a single instrument, whose release of 0.5 makes a note ring on after its end. The
// score is read under the name tune, which the expected messages repeat.
Score score(const std::string& text) {
  const Band band = readBand(splitLines("band", "instrument organ\n sine sustain=1 release=0.5"));
  return readScore(splitLines("tune", text), band);
}

// Each note of the lead as key@start+length, with its level if it has one.
std::string notesOf(const std::string& text) {
  const Score tune = score(OPENING + text);
  std::ostringstream notes;
  for (const Note& note : tune.parts.at("lead").notes) {
    notes << note.key << '@' << note.start << '+' << note.seconds;
    // A level of 0 is left out, so a note at normal strength shows only its key, start and length.
    if (note.level != 0) notes << '(' << note.level << ')';
    notes << ' ';
  }
  return notes.str();
}

// The pitch of a plain tone between two times, from how often it rises through zero.
double hertzBetween(const Samples& samples, double from, double to) {
  int rises = 0;
  // A wave rises through zero once in each cycle. The sample after the last one is read too, so
  // the sound must go on a little beyond the end of the window; at() throws otherwise.
  for (size_t i = samplesIn(from); i < samplesIn(to); ++i) rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
  return rises / (to - from);
}

TEST(Notation, IsPlayedAsWritten) {
  // A bar lasts two seconds here. In the first case F#4 takes over the eighth of C4, the mark
  // after Bb3/4 halves its second, and the dotted rest moves A4 to 2 + 1.5 = 3.5. In the fifth the
  // one bar of the lead is repeated under new chords, so 1 and 10 become A and C over Am, then F
  // over F and E over C7. In the last a beat takes two seconds, and a swing of 0.75 splits it into
  // 1.5 and 0.5.
  const std::pair<std::string, std::string> cases[] = {
      {"lead C4/8 F#4 Bb3/4' | r/4. A4/8", "60@0+0.5 66@0.5+0.5 58@1+0.5 69@3.5+0.5 "},
      {"lead r/4 C4+E4 | ~/8 r/4.", "60@1+1.5 64@1+1.5 "},
      {"lead p C4 mf C4", "60@0+1(-7) 60@1+1 "},
      {"lead X.ox | .", "40@0+0.5(3) 40@1+0.5(-7) 40@1.5+0.5 "},
      {"chords Am | F C7\nlead 1 10", "45@0+1 60@1+1 41@2+1 64@3+1 "},
      {"chords Cmaj7 Dm\nlead * *", "40@0+1 43@0+1 47@0+1 50@1+1 41@1+1 45@1+1 "},
      {"phrase up C4/2 | D4\nlead $up | %\nlead E4", "60@0+2 62@2+2 62@4+2 64@6+2 "},
      {"lead r/2\nsection swung tempo=30 beats=1 swing=0.75\nlead C4/8 D4", "60@2+1.5 62@3.5+0.5 "},
  };
  for (const auto& [text, notes] : cases) EXPECT_EQ(notesOf(text), notes) << text;
}

TEST(Notation, MistakesAreToldWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"lead C4/2\nlead C4/4", "tune:5: bar 2 of the section is too short"},
      {"lead C4/2.", "tune:4: bar 1 of the section is too long"},
      {"phrase odd H4/2\nlead $odd", "tune:4: 'H4' is not a note"},
      {"lead C4/5", "tune:4: '5' is not a note length"},
      {"lead C4/0", "tune:4: '0' is not a note length"},
      {"lead r ~", "tune:4: there is no note before the tie"},
      {"lead %", "tune:4: there is no bar to repeat"},
      {"lead C4/2 |", "tune:4: a bar is empty"},
      {"lead $lost", "tune:4: there is no phrase '$lost'"},
      {"lead x.x.x", "tune:4: a bar cannot be cut into 5 steps"},
      {"lead 1 5", "tune:4: the section has no chords to follow"},
      {"chords C | Gx", "tune:4: 'Gx' is not a chord"},
      {"chords C | F | G\nlead 1/2 | 5", "tune:5: 2 bars do not go evenly into the section's 3"},
      {"leed C4/2", "tune:4: 'leed' is not a keyword, a wave or a part"},
      {"section tempo=90", "tune:4: the section needs a name"},
      {"part low tuba", "tune:4: there is no instrument 'tuba'"},
      {"part low", "tune:4: the line stops too soon"},
      {"part saw organ", "tune:4: a part cannot have the name of a wave"},
      {"sine decai=1", "tune:4: there is no setting 'decai' here"},
      {"sine attack=0", "tune:4: '0' is not between 0.001 and 10"},
      {"sine pitch=C4>G4", "tune:4: a sweep reads from>to:seconds"},
      {"lead r/2", "tune:1: nothing sounds"},
      {"sine hold=1 pitch=1000\nloudness -3.5", "tune:5: this could clip in the game; the most that fits is -4"},
  };
  for (const auto& [text, message] : cases) {
    try {
      // Reading and mixing share one try, because some mistakes, such as a level that could clip,
      // may show only once there is sound to measure.
      mixEffect(score(OPENING + text));
      ADD_FAILURE() << "accepted: " << text;
    } catch (const SourceError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

TEST(Mixdown, EveryWaveIsInTuneAndFollowsItsSweep) {
  for (const std::string wave : {"sine", "triangle", "pulse", "saw"}) {
    // The pitch stays at A3 for a second, climbs two octaves in the next half second and then
    // holds A5 until the third second.
    const Samples sound = mixEffect(score("loudness -20\n" + wave + " pitch=A3>A3:1>A5:0.5 hold=3"))[0];
    EXPECT_NEAR(hertzBetween(sound, 0, 1), 220, 1) << wave;
    // Halfway through the climb, at 1.25 seconds, the pitch is one octave up, so it moves evenly
    // in octaves and not in hertz, which would give 550. In a tenth of a second one rise more or
    // less changes the result by 10 Hz, hence the wide tolerance.
    EXPECT_NEAR(hertzBetween(sound, 1.2, 1.3), 440, 15) << wave;
    EXPECT_NEAR(hertzBetween(sound, 2, 3), 880, 1) << wave;
  }
}

TEST(Mixdown, TheEndOfALoopRingsOnIntoItsStart) {
  // The rest fills the first second and A4 the next, up to the very end of the loop. What sounds
  // in the first 0.4 seconds can only be the release of A4, carried over the seam, while the
  // length stays at exactly two seconds.
  const Samples loop = mixMusic(score(OPENING + "lead r A4\nloop"))[0];
  EXPECT_EQ(loop.size(), samplesIn(2));
  EXPECT_NEAR(hertzBetween(loop, 0, 0.4), 440, 3);
}

// The standard's own check: a full-scale tone of 997 Hz from one speaker reads -3.01.
TEST(Loudness, AgreesWithTheStandard) {
  // Two channels of one second, both silent at first; the tone goes into the first alone.
  Recording tone(2, Samples(SAMPLE_RATE));
  for (int i = 0; i < SAMPLE_RATE; ++i) tone[0][i] = std::sin(2 * std::numbers::pi * 997 * i / SAMPLE_RATE);
  EXPECT_NEAR(averageLoudness(tone), -3.01, 0.1);
}

TEST(Encoding, TheSameSourceGivesTheSameBytes) {
  // Each call reads, mixes and encodes from the start. The noise, room and echo are there so that
  // chance and the effects' state are covered too: anything left over from the first run would
  // change the second.
  const auto bake = [] { return encodeOgg(mixMusic(score(OPENING + "lead C4 E4\nnoise\nmix room=1 echo=1"))); };
  EXPECT_TRUE(bake() == bake());
}

}  // namespace
}  // namespace vormelind
