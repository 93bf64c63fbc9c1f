/*
 * Synthesizes notes from layers of waves. play() gives each layer a Voice, which adds its sound to
 * the shared buffer. A Voice works in blocks: tune() sets pitch and filters, the envelope sets the
 * gain to reach by the block's end, and then each sample passes from oscillate() through shape().
 * readLayer() fills a layer from its settings, and its ranges keep the divisions in the envelope
 * away from zero.
 */
#include "Instrument.h"

#include <algorithm>
#include <random>

#include "Harmony.h"

namespace vormelind {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr Range HERTZ = {20, 16000};

// Sweeps and envelopes are worked out once in this many samples.
constexpr size_t BLOCK = 16;

// An S-curve from 0 to 1, since the corners of a straight ramp can be heard.
double ease(double part) {
  // Clamping lets callers pass times before or after the curve, which then stays at 0 or 1.
  part = std::clamp(part, 0.0, 1.0);
  return part * part * (3 - 2 * part);
}

// What rounds off a jump at phase 0, whose overtones would otherwise fold back as false notes.
double rounding(double phase, double step) {
  // Just after the jump this is near -1 and just before it near 1, so in saw() both sides meet at
  // 0. It spans one step on either side.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
  return 0;
}

// Negative phases come out right too, as -0.25 becomes 0.75. Modulation in oscillate() can produce
// them.
double wrapped(double phase) { return phase - std::floor(phase); }

// One layer sounding one note.
class Voice {
 public:
  Voice(const Layer& layer, double hertz, double held, unsigned seed)
      : layer_(layer), hertz_(hertz), held_(held), noise_(seed) {}

  void addTo(Samples& note) {
    // A layer without sustain runs its course however long the key is held.
    const double seconds = layer_.sustain > 0 ? held_ + layer_.release : layer_.attack + layer_.hold + layer_.decay;
    const size_t first = samplesIn(layer_.start);
    // Whole blocks, always ending past the last moment: 100 samples become 112. The envelope has
    // then come down to 0, so the note does not end in a click.
    const size_t length = (samplesIn(seconds) / BLOCK + 1) * BLOCK;
    // Layers are summed, so the buffer grows for a longer one but never shrinks.
    note.resize(std::max(note.size(), first + length));

    const double level = gainOf(layer_.level);
    double gain = 0;
    for (size_t block = 0; block < length; block += BLOCK) {
      // The time at the block's end, which the gain is heading for.
      const double now = static_cast<double>(block + BLOCK) / SAMPLE_RATE;
      const double wobble = std::sin(TURN * layer_.rate * now);
      // Must come before oscillate(), which moves by the step set here.
      tune(now, wobble);
      // The slope leads from the gain reached so far to the next target, so there is no jump
      // between blocks. Tremolo scales the level between 1 at the top of the wobble and 1 -
      // tremolo at the bottom.
      const double slope = (level * envelope(now) * (1 - layer_.tremolo * (1 - wobble) / 2) - gain) / BLOCK;
      for (size_t i = 0; i < BLOCK; ++i) {
        note[first + block + i] += static_cast<float>(gain * shape(oscillate()));
        gain += slope;
      }
    }
  }

 private:
  double envelope(double now) const {
    constexpr double SILENCE = 0.01;
    const double decayed = std::clamp((now - layer_.attack - layer_.hold) / layer_.decay, 0.0, 1.0);
    // An exponential fall stops at 0.01, so it is shifted and stretched to end exactly at 0.
    // Halfway through, 0.1 becomes 0.09 / 0.99, about 0.09.
    const double falling = (std::pow(SILENCE, decayed) - SILENCE) / (1 - SILENCE);
    // This multiplies whatever level the other stages have reached, so a key let go during the
    // attack fades without a jump.
    const double released = layer_.sustain > 0 ? ease((now - held_) / layer_.release) : 0;
    return ease(now / layer_.attack) * std::lerp(layer_.sustain, 1.0, falling) * (1 - released);
  }

  void tune(double now, double wobble) {
    const double semitones = layer_.bend.at(now) + layer_.vibrato.at(now) * wobble;
    // A layer with a pitch of its own ignores the note's key, but the ratio applies to both.
    const double hertz = (layer_.pitch ? layer_.pitch.hertzAt(now) : hertz_) * layer_.ratio;
    // The limit comes after bend and vibrato, so they cannot push the pitch beyond it. A bend of
    // 12 doubles the frequency.
    step_ = std::min(hertz * std::exp2(semitones / OCTAVE), HERTZ.most) / SAMPLE_RATE;
    ring_ = layer_.ring.at(now);
    if (layer_.lowpass) lowpass_.tune(layer_.lowpass.hertzAt(now), layer_.resonance);
    if (layer_.bandpass) bandpass_.tune(layer_.bandpass.hertzAt(now), layer_.resonance);
    if (layer_.highpass) highpass_.tune(layer_.highpass.hertzAt(now), Filter::FLAT);
  }

  double oscillate() {
    phase_ = wrapped(phase_ + step_);
    ringPhase_ = wrapped(ringPhase_ + step_ * layer_.ringRatio);
    // Phases count turns while `ring` counts radians, hence the division: a ring of 1 shifts the
    // phase by up to 0.16 of a turn.
    const double phase = ring_ > 0 ? wrapped(phase_ + ring_ * std::sin(TURN * ringPhase_) / TURN) : phase_;
    switch (layer_.wave) {
      case Wave::Sine: return std::sin(TURN * phase);
      // The quarter turn makes it start at 0 and rise, as the sine does.
      case Wave::Triangle: return 1 - 4 * std::abs(wrapped(phase + 0.25) - 0.5);
      // Two saws subtracted leave a pulse with both edges rounded and no constant offset. At a
      // width of 0.25 it is 1.5 for a quarter of the turn and -0.5 for the rest.
      case Wave::Pulse: return saw(phase) - saw(wrapped(phase + layer_.width));
      case Wave::Saw: return saw(phase);
      case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(noise_()) / std::mt19937::max() - 1;
  }

  double saw(double phase) const { return 2 * phase - 1 - rounding(phase, step_); }

  double shape(double sample) {
    // Dividing by tanh(drive) keeps a full-scale sample at 1. A drive of 0 would divide by zero
    // and is skipped.
    if (layer_.drive > 0) sample = std::tanh(sample * layer_.drive) / std::tanh(layer_.drive);
    if (layer_.lowpass) sample = lowpass_.split(sample).low;
    if (layer_.bandpass) sample = bandpass_.split(sample).middle;
    if (layer_.highpass) sample = highpass_.split(sample).high;
    return sample;
  }

  // A reference, so the layer must outlive the voice.
  const Layer& layer_;
  double hertz_, held_;
  std::mt19937 noise_;
  double phase_ = 0, step_ = 0, ringPhase_ = 0, ring_ = 0;
  Filter lowpass_, bandpass_, highpass_;
};

}  // namespace

std::optional<Wave> waveNamed(const std::string& name) {
  static const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"pulse", Wave::Pulse},
                                                    {"saw", Wave::Saw},
                                                    {"noise", Wave::Noise}};
  const auto wave = WAVES.find(name);
  return wave == WAVES.end() ? std::nullopt : std::optional(wave->second);
}

Layer readLayer(Wave wave, Settings settings) {
  constexpr Range DELAY = {0, 10};
  // The least value must stay above 0, since envelope() divides by attack, decay and release.
  constexpr Range RAMP = {0.001, 10};  // Anything quicker is a click.
  constexpr Range RATIO = {0.1, 20};

  Layer layer{.wave = wave};
  settings.read("level", layer.level, DECIBELS);
  settings.read("pitch", layer.pitch, HERTZ);
  settings.read("ratio", layer.ratio, RATIO);
  settings.read("bend", layer.bend, {-48, 48});
  settings.read("vibrato", layer.vibrato, {0, 12});
  settings.read("tremolo", layer.tremolo, {0, 1});
  settings.read("rate", layer.rate, {0.1, 100});
  // At 0 or 1 the two saws of a pulse would cancel out.
  settings.read("width", layer.width, {0.05, 0.95});
  settings.read("ring", layer.ring, {0, 10});
  settings.read("ring-ratio", layer.ringRatio, RATIO);
  settings.read("drive", layer.drive, {0, 10});
  settings.read("lowpass", layer.lowpass, HERTZ);
  settings.read("bandpass", layer.bandpass, HERTZ);
  settings.read("highpass", layer.highpass, HERTZ);
  settings.read("resonance", layer.resonance, {0.5, 30});
  settings.read("start", layer.start, DELAY);
  settings.read("attack", layer.attack, RAMP);
  settings.read("hold", layer.hold, DELAY);
  settings.read("decay", layer.decay, RAMP);
  settings.read("sustain", layer.sustain, {0, 1});
  settings.read("release", layer.release, RAMP);
  settings.finish();
  return layer;
}

Samples play(const Instrument& instrument, double hertz, double seconds) {
  Samples note;
  unsigned seed = 0;
  // Each layer has its own seed, so two noise layers differ, yet the same note comes out alike
  // every time.
  for (const Layer& layer : instrument) Voice(layer, hertz, seconds, ++seed).addTo(note);
  return note;
}

}  // namespace vormelind
