/*
 * Builds whole sound files in memory as strings of bytes. WAV is put together by hand from nested
 * chunks. Ogg goes through OggWriter, which sends its header packets on construction, then feeds
 * the samples to the Vorbis encoder in slices and gathers the finished pages. A writer serves for
 * one recording, because write() ends the stream.
 */
#include "Encoding.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace vormelind {
namespace {

// The lowest byte comes first: 258 in two bytes is 2, 1. A negative number keeps its two's
// complement bytes, which is what 16-bit samples need.
std::string littleEndian(size_t value, int bytes) {
  std::string result;
  for (int i = 0; i < bytes; ++i) result += static_cast<char>(value >> (8 * i));
  return result;
}

// A chunk is a name of four characters, the size of its body and the body. RIFF wants a padding
// byte after an odd body, but those built here are even.
std::string chunk(const std::string& name, const std::string& body) {
  return name + littleEndian(body.size(), 4) + body;
}

class OggWriter {
 public:
  explicit OggWriter(int channels) {
    constexpr float QUALITY = 0.2F;   // About 80 kbit/s.
    constexpr int SERIAL_NUMBER = 1;  // Customarily random, but a bake must give the same bytes each time.
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, SAMPLE_RATE, QUALITY) != 0) {
      throw std::runtime_error("the Vorbis encoder cannot be set up");
    }
    vorbis_analysis_init(&encoder_, &info_);
    vorbis_block_init(&encoder_, &block_);
    ogg_stream_init(&stream_, SERIAL_NUMBER);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet identity, comments, codebooks;
    vorbis_analysis_headerout(&encoder_, &comment, &identity, &comments, &codebooks);
    for (ogg_packet* header : {&identity, &comments, &codebooks}) ogg_stream_packetin(&stream_, header);
    vorbis_comment_clear(&comment);
    // Flushing closes the page even if it is not full, since Vorbis audio must begin on a fresh
    // page after the headers.
    takePages(ogg_stream_flush);
  }

  // The encoder's structures point to one another, so a copy would share and then free the same
  // memory.
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;

  ~OggWriter() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&encoder_);
    // The info goes last, since the encoder state refers to it.
    vorbis_info_clear(&info_);
  }

  // Needs at least one channel, and all channels as long as the first, whose size sets the count.
  std::string write(const Recording& recording) {
    constexpr size_t HELPING = 4096;
    for (size_t start = 0; start < recording[0].size(); start += HELPING) {
      const int count = static_cast<int>(std::min(HELPING, recording[0].size() - start));
      float* const* buffer = vorbis_analysis_buffer(&encoder_, count);
      for (const Samples& channel : recording) std::copy_n(&channel[start], count, *buffer++);
      encode(count);
    }
    // The last packet then carries the end mark, on which ogg_stream_pageout gives out even a page
    // that is not full.
    encode(0);  // No samples mark the end.
    return bytes_;
  }

 private:
  void encode(int count) {
    vorbis_analysis_wrote(&encoder_, count);
    // One helping may complete several blocks or none, so blocks, packets and pages are each
    // drained until no more come.
    while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder_, &packet) == 1;) {
        ogg_stream_packetin(&stream_, &packet);
      }
      takePages(ogg_stream_pageout);
    }
  }

  void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page) != 0;) {
      // A page points into the stream's own memory, which the next call may reuse, so its bytes
      // are copied at once.
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_{};
  vorbis_dsp_state encoder_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::string bytes_;
};

}  // namespace

std::string encodeWav(const Samples& samples) {
  constexpr int PCM = 1, CHANNELS = 1, SAMPLE_BYTES = 2;
  const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) + littleEndian(SAMPLE_RATE, 4) +
                             littleEndian(SAMPLE_RATE * SAMPLE_BYTES, 4) + littleEndian(SAMPLE_BYTES, 2) +
                             littleEndian(8 * SAMPLE_BYTES, 2);
  std::string data;
  // Samples must lie within -1 and 1, which become -32767 and 32767. Just the low two bytes are
  // kept, so a larger value would wrap round.
  for (const float sample : samples) data += littleEndian(std::lround(sample * INT16_MAX), SAMPLE_BYTES);
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string encodeOgg(const Recording& recording) {
  return OggWriter(static_cast<int>(recording.size())).write(recording);
}

}  // namespace vormelind
