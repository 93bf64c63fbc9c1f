#include "platform/sdl/MixerSpeaker.h"

#include <algorithm>
#include <utility>

#include "platform/Assets.h"
#include "platform/sdl/Hush.h"
#include "utils/Geometry.h"
#include "utils/Log.h"

namespace vormelind {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;  // Less than a frame.
constexpr int EFFECTS_AT_ONCE = 24;

int mixerVolume(double volume) { return roundHalfUp(volume * MIX_MAX_VOLUME); }

bool openDevice() {
  const Hush hush;
  return Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
}

std::string_view recording(const char* folder, Sound sound, const char* ending) {
  return asset(std::string(folder).append(sound.recording).append(ending));
}

// SDL_mixer leaves a chunk as large as the widest step of turning it into the device's form, which for a sound recorded
// in mono is twice what it ends as; the rest is given back.
Mix_Chunk* trimmed(Mix_Chunk* chunk) {
  if (chunk->allocated != 0 && chunk->alen > 0) {
    if (void* const kept = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(kept);
  }
  return chunk;
}

// A recording is read a little at a time, a track for as long as it plays and over and over if it loops, through
// `readAsset`, which keeps its pages out of memory. Where they come into it all the same, what has been played is given
// back as the reading moves on, a stretch at a time.
class Stream {
 public:
  static constexpr std::size_t STRETCH = 64 * 1024;

  explicit Stream(std::string_view bytes) : bytes_(bytes) {}

  static SDL_RWops* open(std::string_view bytes) {
    SDL_RWops* const stream = require(SDL_AllocRW(), "cannot read a recording");
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = new Stream(bytes);
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(of(self).bytes_.size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return of(self).seek(offset, whence); };
    stream->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) {
      return of(self).read(into, size, count);
    };
    stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->close = [](SDL_RWops* self) {
      delete &of(self);
      SDL_FreeRW(self);
      return 0;
    };
    return stream;
  }

 private:
  static Stream& of(SDL_RWops* self) { return *static_cast<Stream*>(self->hidden.unknown.data1); }

  Sint64 seek(Sint64 offset, int whence) {
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(at_) : size();
    if (from + offset < 0 || from + offset > size()) return SDL_SetError("a seek outside the track");
    at_ = static_cast<std::size_t>(from + offset);
    return static_cast<Sint64>(at_);
  }

  std::size_t read(void* into, std::size_t size, std::size_t count) {
    if (size == 0) return 0;
    const std::size_t whole = std::min(count, (bytes_.size() - at_) / size);
    readAsset(bytes_, at_, whole * size, static_cast<char*>(into));
    at_ += whole * size;
    // Whatever lies a stretch or more behind the reading has been played.
    if (at_ >= returned_ + 2 * STRETCH) {
      const std::size_t upTo = at_ - STRETCH;
      returnPages(bytes_.substr(returned_, upTo - returned_));
      returned_ = upTo;
    } else if (at_ < returned_) {
      returned_ = at_ / STRETCH * STRETCH;  // Looped, or sought back.
    }
    return whole;
  }

  Sint64 size() const { return static_cast<Sint64>(bytes_.size()); }

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t returned_ = 0;  // Everything before it has been given back.
};

}  // namespace

void MixerSpeaker::open() {
  if (isOpen_) return;
  isOpen_ = openDevice();
  if (isOpen_) {
    Mix_AllocateChannels(EFFECTS_AT_ONCE);
  } else if (!std::exchange(hasWarned_, true)) {
    Log.Warn(std::string("playing without sound: ") + Mix_GetError());
  }
}

void MixerSpeaker::close() {
  stopMusic();
  effects_.clear();
  if (std::exchange(isOpen_, false)) Mix_CloseAudio();
}

void MixerSpeaker::playEffect(Sound effect, double volume) {
  if (!isOpen_) return;
  auto& chunk = effects_[effect.recording];
  if (!chunk) {
    const std::string_view bytes = recording("sounds/", effect, ".wav");
    chunk.reset(trimmed(require(Mix_LoadWAV_RW(Stream::open(bytes), 1), "cannot read a sound")));
    returnPages(bytes);  // The chunk holds the sound now, in the device's own form.
  }
  Mix_VolumeChunk(chunk.get(), mixerVolume(volume));
  Mix_PlayChannel(-1, chunk.get(), 0);
}

void MixerSpeaker::forgetEffect(Sound effect) {
  const auto found = effects_.find(effect.recording);
  if (found == effects_.end()) return;
  for (int channel = 0; channel < EFFECTS_AT_ONCE; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == found->second.get()) return;
  }
  effects_.erase(found);
}

void MixerSpeaker::playMusic(Sound track, bool looping) {
  if (!isOpen_) return;
  stopMusic();
  musicBytes_ = recording("music/", track, ".ogg");
  music_.reset(require(Mix_LoadMUSType_RW(Stream::open(musicBytes_), MUS_OGG, 1), "cannot read a track"));
  Mix_PlayMusic(music_.get(), looping ? -1 : 1);
}

// A track is decoded as it plays, so its pages are read again and again until it gives way.
void MixerSpeaker::stopMusic() {
  music_.reset();
  returnPages(std::exchange(musicBytes_, {}));
}

void MixerSpeaker::setMusicVolume(double volume) {
  if (isOpen_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace vormelind
