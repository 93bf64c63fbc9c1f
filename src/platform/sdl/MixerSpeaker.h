// The loudspeaker, through SDL_mixer. Effects are unpacked when they are first played, and music is streamed.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string_view>

#include "platform/Speaker.h"
#include "platform/sdl/Sdl.h"

namespace vormelind {

class MixerSpeaker : public Speaker {
 public:
  MixerSpeaker() { open(); }
  ~MixerSpeaker() override { close(); }

  // Takes the audio device. If there is none it says so, once, and stays silent.
  void open();
  // Gives the device up, since even silence costs time to mix.
  void close();

  void playEffect(Sound effect, double volume) override;
  void forgetEffect(Sound effect) override;
  void playMusic(Sound track, bool looping) override;
  void setMusicVolume(double volume) override;
  void stopMusic() override;

 private:
  bool isOpen_ = false;
  bool hasWarned_ = false;
  std::map<std::string_view, SdlPointer<Mix_Chunk, Mix_FreeChunk>> effects_;
  SdlPointer<Mix_Music, Mix_FreeMusic> music_;
  std::string_view musicBytes_;  // The recording that it streams from.
};

}  // namespace vormelind
