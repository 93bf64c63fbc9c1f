/*
 * Flips the music or sound setting at a press, shows it, acts on the music and saves both
 * settings.
 */
#include "interfaces/SoundSwitches.h"

#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double SOUND_BUTTON_X = 36;

// A switch is named for the picture that it shows.
void show(HudButton& button, std::string_view art) {
  button.name = art;
  button.setArt(art);
}

}  // namespace

SoundSwitches::SoundSwitches(std::string track)
    : track_(std::move(track)),
      musicButton_(add<HudButton>("", "musicOnButton")),
      soundButton_(add<HudButton>("", "soundOnButton", SOUND_BUTTON_X)) {
  musicButton_.onTriggered = [this] { soundHandler(Utils.MusicOn); };
  soundButton_.onTriggered = [this] { soundHandler(Utils.SoundOn); };
  showSettings();
}

// `setting` refers to the global flag itself, so one handler serves both switches. The music's
// state is noted before the flip and compared after it: a press on the sound switch leaves it
// unchanged, and so neither stops nor restarts the track.
void SoundSwitches::soundHandler(bool& setting) {
  if (!takesPresses()) return;
  const bool musicWasOn = Utils.MusicOn;
  setting = !setting;
  showSettings();

  if (musicWasOn && !Utils.MusicOn) SoundSystem.StopMusic(true);
  SoundSystem.PlaySound("selectGo");
  if (!musicWasOn && Utils.MusicOn) SoundSystem.PlayMusic(track_);

  SaveManager.LocalData.MusicOn = Utils.MusicOn;
  SaveManager.LocalData.SoundOn = Utils.SoundOn;
  SaveManager.Save();
}

// Also gives the buttons their first names, which are empty until the constructor calls this.
void SoundSwitches::showSettings() {
  show(musicButton_, Utils.MusicOn ? "musicOnButton" : "musicOffButton");
  show(soundButton_, Utils.SoundOn ? "soundOnButton" : "soundOffButton");
}

}  // namespace vormelind
