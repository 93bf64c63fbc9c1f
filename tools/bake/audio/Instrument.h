// The synthesiser. An instrument is a stack of layers, each one wave under one envelope.
#pragma once

#include <optional>

#include "Samples.h"
#include "Settings.h"

namespace vormelind {

inline constexpr Range DECIBELS = {-60, 24};

enum class Wave { Sine, Triangle, Pulse, Saw, Noise };

// One line of a recipe; docs/sound.md tells what each setting does. Times are in seconds.
struct Layer {
  Wave wave = Wave::Sine;
  double level = 0;

  Sweep pitch;  // Without one the layer follows the note that is played.
  double ratio = 1;
  Sweep bend, vibrato;
  double tremolo = 0, rate = 5.5;

  double width = 0.5;
  Sweep ring;
  double ringRatio = 1, drive = 0;
  Sweep lowpass, bandpass, highpass;
  double resonance = Filter::FLAT;

  double start = 0, attack = 0.003, hold = 0, decay = 0.3, sustain = 0, release = 0.08;
};

using Instrument = std::vector<Layer>;

// The wave that the sources call `name`.
std::optional<Wave> waveNamed(const std::string& name);

// A layer of `wave` with all of `settings`. Throws SourceError.
Layer readLayer(Wave wave, Settings settings);

// One note from silence to silence. Layers that sustain are let go after `seconds`; the others ring out.
Samples play(const Instrument& instrument, double hertz, double seconds);

}  // namespace vormelind
