#include "platform/sdl/MixerSpeaker.h"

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

SDL_RWops* openRecording(const char* folder, Sound sound, const char* ending) {
  const std::string_view bytes = asset(std::string(folder).append(sound.recording).append(ending));
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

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
  music_.reset();
  effects_.clear();
  if (std::exchange(isOpen_, false)) Mix_CloseAudio();
}

void MixerSpeaker::playEffect(Sound effect, double volume) {
  if (!isOpen_) return;
  auto& chunk = effects_[effect.recording];
  if (!chunk) chunk.reset(require(Mix_LoadWAV_RW(openRecording("sounds/", effect, ".wav"), 1), "cannot read a sound"));
  Mix_VolumeChunk(chunk.get(), mixerVolume(volume));
  Mix_PlayChannel(-1, chunk.get(), 0);
}

void MixerSpeaker::playMusic(Sound track, bool looping) {
  if (!isOpen_) return;
  music_.reset(require(Mix_LoadMUSType_RW(openRecording("music/", track, ".ogg"), MUS_OGG, 1), "cannot read a track"));
  Mix_PlayMusic(music_.get(), looping ? -1 : 1);
}

void MixerSpeaker::setMusicVolume(double volume) {
  if (isOpen_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace vormelind
