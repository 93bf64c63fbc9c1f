// Effects by name, each with a cooldown so that it cannot pile up, and one music track at a time.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Speaker.h"

namespace vormelind {

class SoundPlayer {
 public:
  void InitSounds(Speaker& speaker);

  // Plays nothing while sound is off, while the effect cools down, or if the name is unknown.
  void PlaySound(std::string_view name);
  // Lets the recordings of an effect go, for one that will not be heard again for long.
  void ForgetSound(std::string_view name);
  // Starts a track from its beginning, unless music is off. An unknown name only stops the music.
  void PlayMusic(std::string_view name);
  // Fades the music out over 20 frames, or stops it `now`.
  void StopMusic(bool now = false);
  // Starts again the last track that was asked for while music was on.
  void PlayLastMusic();
  // Once a frame: a step of the fade-out and of the cooldowns.
  void Update();

 private:
  static constexpr int SLOT_COUNT = 37;

  void setMusicVolume(int thousandths);

  Speaker* speaker_ = nullptr;
  std::array<int, SLOT_COUNT> sounds_{};  // Frames until each slot is free.
  int musicVolume_ = 0;                   // In thousandths, so that the fade ends on an exact frame.
  bool stopMusicFlag_ = false;
  std::string lastMusic_;
};

inline SoundPlayer SoundSystem;

}  // namespace vormelind
