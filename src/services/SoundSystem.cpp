/*
 * Turns names into recordings through two constant tables and hands them to a borrowed Speaker.
 * InitSounds has to come first, since PlaySound and PlayMusic use the speaker without a null
 * check. Effects are held back by a cooldown for each slot, while music has one volume and one
 * flag that marks a running fade. Both are counted in calls of Update, so that call sets their
 * pace.
 */
#include "services/SoundSystem.h"

#include <algorithm>

#include "services/Utils.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

constexpr double EFFECT_VOLUME = 0.4;
constexpr int MUSIC_VOLUME = 300;
// 300 / 15 gives 20 steps: 285 after the first Update, 0 after the twentieth.
constexpr int FADE_STEP = 15;

enum class Choice { Only, AtRandom, ByChapter };

struct Effect {
  std::string_view name;
  int slot;  // Names that share a slot share its cooldown.
  std::array<std::string_view, CHAPTER_COUNT> recordings;
  Choice choice = Choice::Only;
  // Counted in calls of Update. With 2, the slot goes 2, 1, 0 and can sound again after the second
  // call.
  int cooldown = 2;

  std::string_view chooseRecording() const {
    switch (choice) {
      case Choice::Only: break;
      case Choice::AtRandom: return recordings[Random.Next() > 0.5 ? 0 : 1];
      // Chapter() stays within 1 to 3, so the index stays within 0 to 2.
      case Choice::ByChapter: return recordings[Utils.Chapter() - 1];
    }
    return recordings[0];
  }
};

// Each slot indexes sounds_ and must stay below SLOT_COUNT. Recordings that a row leaves out are
// empty views.
constexpr Effect EFFECTS[] = {
    {"logo", 0, {"SoundLogo"}},
    {"confirmLong", 1, {"SoundConfirmLong"}},
    {"confirmShort", 2, {"SoundConfirmShort"}},
    {"impactSmall", 3, {"SoundImpactSmall"}},
    {"impactBig", 4, {"SoundImpactBig"}},
    {"select", 5, {"SoundSelect"}},
    {"selectGo", 5, {"SoundSelect"}},
    {"selectBack", 5, {"SoundSelect"}},
    {"swap", 6, {"SoundSwap"}},
    {"popsicle", 7, {"SoundPopsicle"}},
    {"wop", 9, {"SoundWop"}},
    {"wip", 10, {"SoundWip"}},
    {"shine", 11, {"SoundShine1", "SoundShine2"}, Choice::AtRandom},
    {"shine1", 11, {"SoundShine1"}},
    {"shine2", 11, {"SoundShine2"}},
    {"stars", 12, {"SoundStars"}},
    {"hurt", 13, {"SoundHurt"}},
    {"hurtEnemy", 14, {"SoundHurtEnemy"}},
    {"eat", 15, {"SoundEat"}},
    {"gameOver", 16, {"SoundGameOver1", "SoundGameOver2", "SoundGameOver3"}, Choice::ByChapter},
    {"blip", 17, {"SoundBlip"}},
    {"levelComplete", 18, {"SoundLevelComplete"}},
    {"swapMed", 19, {"SoundSwapMed"}},
    {"swapQuick", 20, {"SoundSwapQuick"}},
    {"punch", 21, {"SoundPunch"}},
    {"crate", 22, {"SoundCrate"}},
    {"fire", 23, {"SoundFire"}, Choice::Only, 4},
    {"doorOpen", 24, {"SoundDoorOpen"}},
    {"doorClose", 25, {"SoundDoorClose"}},
    {"boar", 26, {"SoundBoar", "SoundBoar2"}, Choice::AtRandom},
    {"iceImpact", 27, {"SoundIceImpact"}},
    {"splash", 28, {"SoundSplash"}},
    {"bubblesIn", 29, {"SoundBubblesIn"}},
    {"bubblesOut", 30, {"SoundBubblesOut"}},
    {"ice", 31, {"SoundIceMagic"}, Choice::Only, 4},
};

struct Track {
  std::string_view name;
  std::string_view recording;
  bool looping = true;
};

constexpr Track TRACKS[] = {
    {"splash", "MusicSplash"}, {"menu", "MusicMenu"},     {"intro", "MusicIntro", false}, {"level", "MusicLevel1"},
    {"level1", "MusicLevel1"}, {"level2", "MusicLevel2"}, {"level3", "MusicLevel3"},
};

}  // namespace

// The reset also clears the cooldowns, a running fade and the last track's name, so the speaker
// and the volume are set after it.
void SoundPlayer::InitSounds(Speaker& speaker) {
  *this = {};
  speaker_ = &speaker;
  musicVolume_ = MUSIC_VOLUME;
}

void SoundPlayer::PlaySound(std::string_view name) {
  if (!Utils.SoundOn) return;
  const auto* const effect = std::ranges::find(EFFECTS, name, &Effect::name);
  // The end test comes first, because an unknown name has no slot to look up.
  if (effect == std::end(EFFECTS) || sounds_[effect->slot] > 0) return;
  speaker_->playEffect({effect->name, effect->chooseRecording()}, EFFECT_VOLUME);
  sounds_[effect->slot] = effect->cooldown;
}

void SoundPlayer::ForgetSound(std::string_view name) {
  const auto* const effect = std::ranges::find(EFFECTS, name, &Effect::name);
  if (effect == std::end(EFFECTS) || !speaker_) return;
  for (const std::string_view recording : effect->recordings) {
    if (!recording.empty()) speaker_->forgetEffect({effect->name, recording});
  }
}

void SoundPlayer::PlayMusic(std::string_view name) {
  if (!Utils.MusicOn) return;
  const auto* const track = std::ranges::find(TRACKS, name, &Track::name);
  lastMusic_ = name;
  // A fade still running would otherwise go on and silence the new track. The volume is raised
  // again below for the same reason.
  stopMusicFlag_ = false;
  speaker_->stopMusic();
  setMusicVolume(MUSIC_VOLUME);
  if (track != std::end(TRACKS)) speaker_->playMusic({track->name, track->recording}, track->looping);
}

void SoundPlayer::StopMusic(bool now) {
  if (!speaker_) return;
  stopMusicFlag_ = true;
  // The flag stays set even when stopping at once. The next Update then finds volume 0, stops the
  // speaker again and clears the flag.
  if (!now) return;
  setMusicVolume(0);
  speaker_->stopMusic();
}

void SoundPlayer::PlayLastMusic() {
  // PlayMusic assigns to lastMusic_, so it gets a view of a copy and not of the string being
  // overwritten.
  if (speaker_) PlayMusic(std::string(lastMusic_));
}

void SoundPlayer::Update() {
  if (stopMusicFlag_) {
    setMusicVolume(std::max(musicVolume_ - FADE_STEP, 0));
    if (musicVolume_ == 0) {
      stopMusicFlag_ = false;
      speaker_->stopMusic();
    }
  }
  for (int& cooldown : sounds_) cooldown = std::max(cooldown - 1, 0);
}

void SoundPlayer::setMusicVolume(int thousandths) {
  musicVolume_ = thousandths;
  speaker_->setMusicVolume(thousandths / 1000.0);
}

}  // namespace vormelind
