/*
 * Each part is performed dry on a track of its own, then added to the mix and to two sends that
 * all parts share, from which the echo and the room add their sound. Next the tail is trimmed, or
 * folded back over the start of a loop. The loudness comes last, since it is measured on the
 * recording as it will be heard.
 */
#include "Mixdown.h"

#include <algorithm>
#include <sstream>

#include "Loudness.h"
#include "Space.h"

namespace vormelind {
namespace {

// Adds `sound` to `track` from sample `start` on, lengthening the track if need be.
void add(std::span<const float> sound, double gain, size_t start, Samples& track) {
  track.resize(std::max(track.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) track[start + i] += static_cast<float>(sound[i] * gain);
}

Samples perform(const Part& part) {
  std::map<std::pair<int, size_t>, Samples> played;  // A part plays the same few notes again and again.
  Samples track;
  for (const Note& note : part.notes) {
    // The level is not in the key, because it is applied when the sound is added; one rendering
    // serves loud and soft notes alike.
    Samples& sound = played[{note.key, samplesIn(note.seconds)}];
    if (sound.empty()) sound = play(part.instrument, hertzOf(note.key) * std::exp2(part.octave), note.seconds);
    add(sound, gainOf(part.level + note.level), samplesIn(note.start), track);
  }
  return track;
}

// All the parts in their space, for as long as anything rings.
Recording mixParts(const Score& score, size_t channels) {
  constexpr int ECHOES_HEARD = 12;
  constexpr double RUMBLE_HERTZ = 28;

  Recording mix(channels);
  Samples toEcho, toRoom;
  for (const auto& [name, part] : score.parts) {
    const Samples track = perform(part);
    for (size_t side = 0; side < channels; ++side) {
      // The squares of the two gains add up to 2, so a part keeps its power wherever it stands: 1
      // and 1 in the middle, 0 and 1.41 at the far right.
      add(track, channels == 1 ? 1 : std::sqrt(side == 0 ? 1 - part.pan : 1 + part.pan), 0, mix[side]);
    }
    add(track, part.echo, 0, toEcho);
    add(track, part.room, 0, toRoom);
  }

  // With an echo of 0.25 seconds and a room of 1.2, the tail is max(1.2, 12 * 0.25) = 3 seconds.
  const size_t length = std::max(mix[0].size(), samplesIn(score.seconds)) +
                        samplesIn(std::max(score.roomSeconds, ECHOES_HEARD * score.echoSeconds));
  // The echo and the room write to the mix at every index of their sends, so all must be equally
  // long. With one channel, front and back are the same.
  for (Samples* track : {&mix.front(), &mix.back(), &toEcho, &toRoom}) track->resize(length);
  addEcho(toEcho, score.echoSeconds, score.echoFeedback, mix);
  addRoom(toRoom, score.roomSeconds, mix);

  for (Samples& channel : mix) {
    Filter rumble(RUMBLE_HERTZ);
    for (float& sample : channel) sample = static_cast<float>(rumble.split(sample).high);
  }
  return mix;
}

// A tail longer than the loop wraps more than once: with a length of 4, sample 9 lands on 1. The
// length must not be 0, and readScore refuses a loop without bars.
void wrapTail(size_t length, Recording& mix) {
  for (Samples& channel : mix) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

// Ends the recording where it has grown too faint to hear, with a short fade to nothing.
void trimTail(Recording& mix) {
  constexpr double TOO_FAINT = -46, FADE_SECONDS = 0.02;
  const double faint = peakOf(mix) * gainOf(TOO_FAINT);
  const size_t fade = samplesIn(FADE_SECONDS);
  size_t end = mix[0].size();
  while (end > 0 && std::max(std::abs(mix.front()[end - 1]), std::abs(mix.back()[end - 1])) < faint) --end;
  for (Samples& channel : mix) {
    // This may lengthen the channel, in which case the fade covers added zeros.
    channel.resize(end + fade);
    for (size_t i = 0; i < fade; ++i) channel[end + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
  }
}

// Fails if the gain that reaches the wanted loudness would lift the peak past the ceiling.
// Measured at -20 with a peak of 0.32, a ceiling of 0.64 leaves 6.02 decibels, so at most -13.98,
// which the message rounds down to -14.
void setLoudness(const Score& score, double measured, double ceiling, Recording& mix) {
  constexpr double SILENT = 1e-6;
  const double peak = peakOf(mix);
  if (peak < SILENT) score.loudnessLine.fail("nothing sounds");
  const double loudest = measured + 20 * std::log10(ceiling / peak);
  if (score.loudness > loudest) {
    std::ostringstream complaint;
    complaint << "this could clip in the game; the most that fits is " << std::floor(loudest * 10) / 10;
    score.loudnessLine.fail(complaint.str());
  }
  const auto gain = static_cast<float>(gainOf(score.loudness - measured));
  for (Samples& channel : mix) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace

Recording mixEffect(const Score& score) {
  Recording mix = mixParts(score, 1);
  trimTail(mix);
  setLoudness(score, burstLoudness(mix), EFFECT_CEILING, mix);
  return mix;
}

Recording mixMusic(const Score& score) {
  Recording mix = mixParts(score, 2);
  if (score.loops) {
    wrapTail(samplesIn(score.seconds), mix);
  } else {
    trimTail(mix);
  }
  setLoudness(score, averageLoudness(mix), MUSIC_CEILING, mix);
  return mix;
}

}  // namespace vormelind
