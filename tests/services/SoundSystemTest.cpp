/*
 * Drives the global SoundSystem with a NotingSpeaker in place of real sound, and moves time on by
 * calling Update() once a frame. The fixture resets Utils and hands over its own speaker before
 * each test, as both globals outlive a test.
 */
#include "services/SoundSystem.h"

#include <gmock/gmock.h>

#include "replay/Replay.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

class Sounds : public testing::Test {
 protected:
  Sounds() {
    Utils = {};
    SoundSystem.InitSounds(speaker);
  }

  NotingSpeaker speaker;
};

TEST_F(Sounds, CoolDownBeforeTheyPlayAgain) {
  for (int frame = 0; frame < 5; ++frame) {
    for (const char* name : {"fire", "selectGo", "selectBack", "nonsense"}) SoundSystem.PlaySound(name);
    SoundSystem.Update();
  }
  // Of the five requests for each name, fire is heard twice and selectGo three times; selectBack,
  // asked for just after selectGo, and the unknown name are not heard.
  EXPECT_THAT(speaker.effects, testing::ElementsAre("fire", "selectGo", "selectGo", "fire", "selectGo"));
}

TEST_F(Sounds, MusicFadesOutInTwentyFrames) {
  SoundSystem.PlayMusic("menu");
  SoundSystem.StopMusic();
  for (int frame = 1; frame <= 20; ++frame) {
    // Each update takes 0.015 off 0.3, so the twentieth reaches 0; until then the music must still
    // be playing.
    EXPECT_EQ(speaker.music, "menu");
    SoundSystem.Update();
    EXPECT_NEAR(speaker.musicVolume, 0.3 - 0.015 * frame, 1e-9);
  }
  EXPECT_EQ(speaker.music, "");
}

TEST_F(Sounds, AreSilentWhenSwitchedOff) {
  Utils.SoundOn = Utils.MusicOn = false;
  SoundSystem.PlaySound("logo");
  SoundSystem.PlayMusic("menu");
  SoundSystem.PlayLastMusic();
  EXPECT_THAT(speaker.effects, testing::IsEmpty());
  EXPECT_EQ(speaker.music, "");
}

}  // namespace
}  // namespace vormelind
