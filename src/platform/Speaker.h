// Where sound goes. This base is a speaker that stays silent.
#pragma once

#include <string_view>

namespace vormelind {

struct Sound {
  std::string_view name;       // What the game asked for, as "gameOver".
  std::string_view recording;  // Its file, without folder or ending, as "SoundGameOver2".
};

// Volumes run from 0 to 1.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // Plays an effect once, over whatever else is sounding.
  virtual void playEffect(Sound /*effect*/, double /*volume*/) {}
  // Lets an effect's recording go, for one that will not be heard again for long; it is read again if it is. One that
  // is still sounding is kept.
  virtual void forgetEffect(Sound /*effect*/) {}
  // Starts a track from its beginning, in place of the one that is playing.
  virtual void playMusic(Sound /*track*/, bool /*looping*/) {}
  virtual void setMusicVolume(double /*volume*/) {}
  virtual void stopMusic() {}
};

}  // namespace vormelind
