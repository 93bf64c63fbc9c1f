// What must be true of the game's own effects and music, measured on the files that it plays.
#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "Loudness.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

namespace fs = std::filesystem;
using Recordings = std::map<std::string, Recording>;

// The factors by which the checks below scale effects and music before comparing or adding them.
constexpr double EFFECT_VOLUME = 0.4, MUSIC_VOLUME = 0.3;

// Expects 16-bit little-endian samples in one channel straight after a header of 44 bytes; a
// longer header would be read as sound.
Recording readWav(const fs::path& path) {
  constexpr size_t HEADER_BYTES = 44;
  const std::string bytes = readFile(path);
  Samples samples;
  for (size_t i = HEADER_BYTES; i + 1 < bytes.size(); i += 2) {
    // The high byte is signed and the low one is not: bytes FF FF give -1 * 256 + 255 = -1, and 00
    // 80 give -32768, which becomes -1.0.
    samples.push_back((static_cast<int8_t>(bytes[i + 1]) * 256 + static_cast<uint8_t>(bytes[i])) / 32768.0F);
  }
  return {samples};
}

Recording readOgg(const fs::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path.string() + " is not Ogg Vorbis");
  Recording recording(ov_info(&file, -1)->channels);
  float** decoded = nullptr;
  // The count is in samples per channel. The decoder owns the buffers and reuses them, so each
  // block is copied out before the next call.
  for (long count = 0; (count = ov_read_float(&file, &decoded, SAMPLE_RATE, nullptr)) > 0;) {
    for (size_t i = 0; i < recording.size(); ++i)
      recording[i].insert(recording[i].end(), decoded[i], decoded[i] + count);
  }
  ov_clear(&file);
  return recording;
}

fs::directory_iterator baked(const std::string& folder) { return fs::directory_iterator(fs::path(BAKED_DIR) / folder); }

Recordings readAll(const std::string& folder, Recording (*read)(const fs::path&)) {
  Recordings recordings;
  // Recordings are keyed by file name without extension, which is how the tests below ask for
  // them.
  for (const fs::directory_entry& file : baked(folder)) recordings[file.path().stem().string()] = read(file);
  return recordings;
}

// The distance of the wave's mean from zero. Starting from 0.0 makes the sum a double, and the
// samples must not be empty.
double offsetOf(const Samples& samples) {
  return std::abs(std::accumulate(samples.begin(), samples.end(), 0.0)) / static_cast<double>(samples.size());
}

double secondsOf(const Recording& recording) { return static_cast<double>(recording[0].size()) / SAMPLE_RATE; }

// A click is a sharp corner in the wave. This is how sharply a loop turns where its end meets its start.
double cornerAtSeam(const Samples& loop) {
  const auto at = [&](size_t i) { return loop[i % loop.size()]; };
  float sharpest = 0;
  // Two corners touch the seam: the one at the last sample and the one at the first. Each is a
  // second difference, which is 0 on a straight line (1, 2, 3 gives 1 - 4 + 3) and 1 for a jump
  // such as 0, 0, 1.
  for (size_t i = loop.size() - 1; i <= loop.size(); ++i) {
    sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
  }
  return sharpest;
}

TEST(Recordings, EffectsSpeakAtOnceWithoutClickOrOffset) {
  const Recordings effects = readAll("sounds", readWav);
  ASSERT_FALSE(effects.empty());
  for (const auto& [name, effect] : effects) {
    SCOPED_TRACE(name);
    const Samples& samples = effect[0];
    // The first thirtieth of a second, so an effect must last at least that long.
    const Samples firstFrame(samples.begin(), samples.begin() + SAMPLE_RATE / 30);
    EXPECT_GT(peakOf({firstFrame}), peakOf(effect) / 10);
    EXPECT_LT(std::abs(samples.front()), 0.002);
    // The last 16 samples must have faded almost to nothing, or the sudden stop would click.
    EXPECT_LT(peakOf({Samples(samples.end() - 16, samples.end())}), 0.0005);
    EXPECT_LT(offsetOf(samples), 0.0005);
  }
}

TEST(Recordings, TracksAreLongEnoughAndLoopWithoutASeam) {
  const Recordings music = readAll("music", readOgg);
  const std::pair<std::string, double> loops[] = {
      {"MusicSplash", 20}, {"MusicMenu", 40}, {"MusicLevel1", 60}, {"MusicLevel2", 60}, {"MusicLevel3", 60}};
  for (const auto& [name, seconds] : loops) {
    SCOPED_TRACE(name);
    EXPECT_GE(secondsOf(music.at(name)), seconds);
    for (const Samples& side : music.at(name)) {
      EXPECT_LT(cornerAtSeam(side), 0.01);
      // The last hundredth of a second must still sound, since a track that fades to silence would
      // pass the corner check and yet leave a hole in the loop.
      EXPECT_GT(peakOf({Samples(side.end() - SAMPLE_RATE / 100, side.end())}), 0.001) << "a gap";
      EXPECT_LT(offsetOf(side), 0.0005);
    }
  }
  // The comic is 550 frames long, and the music's fade-out 20 more.
  EXPECT_GT(secondsOf(music.at("MusicIntro")), 17.5);
  // At 30 frames a second those 570 frames last 19 seconds, so the track is over before the
  // fade-out ends.
  EXPECT_LT(secondsOf(music.at("MusicIntro")), 19);
}

TEST(Recordings, TracksMatchAndEffectsStandClearOfThemWithoutClipping) {
  std::vector<double> loudnesses;
  double musicPeak = 0;
  for (const auto& [name, track] : readAll("music", readOgg)) {
    loudnesses.push_back(averageLoudness(track));
    musicPeak = std::max(musicPeak, peakOf(track));
  }
  ASSERT_FALSE(loudnesses.empty());
  // Taking the minimum and maximum needs at least one value, which the assertion above ensures.
  const auto [quietest, loudest] = std::ranges::minmax(loudnesses);
  EXPECT_LT(loudest - quietest, 2);
  EXPECT_LT(musicPeak, 1);

  for (const auto& [name, effect] : readAll("sounds", readWav)) {
    // At the volumes of the game, an effect's burst must beat even the loudest track raised by 6
    // decibels.
    EXPECT_GT(gainOf(burstLoudness(effect)) * EFFECT_VOLUME, gainOf(loudest + 6) * MUSIC_VOLUME) << name;
    // Leaves room for three effects at their peak on top of the music. With a music peak of 1 that
    // takes 0.3, so an effect may peak at just under 0.7 / 1.2, about 0.58.
    EXPECT_LT(3 * peakOf(effect) * EFFECT_VOLUME + musicPeak * MUSIC_VOLUME, 1) << name;
  }
}

TEST(Recordings, FitInSixMegabytes) {
  uintmax_t bytes = 0;
  for (const char* folder : {"sounds", "music"}) {
    for (const fs::directory_entry& file : baked(folder)) bytes += file.file_size();
  }
  EXPECT_LE(bytes, 6'000'000U);
}

}  // namespace
}  // namespace vormelind
