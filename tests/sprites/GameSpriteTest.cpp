// Selecting facings and clips, and the times of the clips on which the play depends.
#include "sprites/GameSprite.h"

#include <gmock/gmock.h>

#include <set>

#include "replay/Replay.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

using enum SpriteKind;

class Sprites : public testing::Test {
  Replay services_;
};

// The one picture that the sprite draws.
DrawQuad pictureOf(GameSprite& sprite) {
  DrawList quads;
  sprite.updateScreenPosition();
  sprite.paint({quads});
  EXPECT_EQ(quads.size(), 1);
  return quads.at(0);
}

TEST_F(Sprites, EveryKindFindsItsPicturesAndShowsOneAtATime) {
  for (int kind = 0; kind <= static_cast<int>(IceLizardEnemySprite); ++kind) {
    SCOPED_TRACE(kind);
    GameSprite sprite(static_cast<SpriteKind>(kind));
    for (int child = 1; child <= sprite.numChildren(); ++child) {
      sprite.holdAtFrame(child);
      EXPECT_EQ(pictureOf(sprite).texture, &sprite.gfxHandleClip().texture());
    }
  }
}

// One creature in another's pictures would turn into it before the player's eyes.
TEST_F(Sprites, EveryCreatureShowsOnlyItsOwnPictures) {
  for (int kind = static_cast<int>(HeroSprite); kind <= static_cast<int>(IceLizardEnemySprite); ++kind) {
    const std::string creature{findCreatureArt(static_cast<SpriteKind>(kind))->creature};
    GameSprite sprite(static_cast<SpriteKind>(kind));
    for (int facing = 1; facing <= sprite.numChildren(); ++facing) {
      sprite.holdAtFrame(facing);
      for (int animation = 1; animation <= sprite.gfxHandle().numChildren(); ++animation) {
        sprite.gfxHandle().holdAtFrame(animation);
        GameAnimClip& clip = sprite.gfxHandleClip();
        for (int frame = 1; frame <= clip.numFrames(); ++frame) {
          clip.holdAtFrame(frame);
          EXPECT_TRUE(clip.texture().name.starts_with(creature))
              << clip.texture().name << " in " << creature << "'s facing " << facing << ", animation " << animation;
        }
      }
    }
  }
}

TEST_F(Sprites, AFacingShowsTheNearestAnimationThatItHasMirroredInPlace) {
  const struct {
    SpriteKind kind;
    Direction facing;
    int animation;
    std::string picture;
    bool isMirrored;
    Point corner;
  } cases[] = {
      {HeroSprite, DOWN, 6, "heroWaveAnimFront_a", false, {0, -6}},
      {HeroSprite, LEFT, 6, "heroPunchAnimSide_a", true, {0, -6}},
      {HeroSprite, RIGHT, 2, "heroWalkAnimSide0000", false, {0, -6}},
      {HeroSprite, UP, 0, "heroStandAnimBack0000", false, {0, -6}},
      {MoleEnemySprite, LEFT, 1, "moleWalkAnimFront_a", false, {0, -3}},
      {PurpleSquidEnemySprite, LEFT, 5, "purpleSquidDiveOutAnimFront_a", false, {0, -4}},
      {PurpleSquidEnemySprite, DOWN, 5, "purpleSquidGameOverAnimFront_a", false, {0, -4}},
      {BlueLivingRockEnemySprite, RIGHT, 2, "livingBlueRockWakeUpAnimFront_a", true, {-8, -8}},
      {BrownLivingRockEnemySprite, RIGHT, 3, "livingBrownRockSleepAnimFront_a", false, {-8, -8}},
      {BrownLivingRockEnemySprite, LEFT, 4, "livingBrownRockSleepAnimFront_a", true, {-8, -8}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.picture);
    GameSprite sprite(expected.kind);
    sprite.holdAtFrame(expected.facing);
    sprite.gfxHandle().holdAtFrame(expected.animation);
    const DrawQuad quad = pictureOf(sprite);
    const Rect box = quad.transform.bounds(quad.source);
    EXPECT_EQ(quad.texture->name, expected.picture);
    EXPECT_EQ(quad.transform.xAxis.x < 0, expected.isMirrored);
    EXPECT_EQ((Point{box.x, box.y}), expected.corner);
  }
}

// A picture more or less in one of these would change how every level plays.
TEST_F(Sprites, ClipsThatTimeThePlayKeepTheirLength) {
  const struct {
    SpriteKind kind;
    int animation;
    int frames;
  } cases[] = {{HeroSprite, 3, 33},
               {HeroSprite, 5, 21},
               {BlueLivingRockEnemySprite, 2, 42},
               {MoleEnemySprite, 2, 15},
               {MoleEnemySprite, 4, 15},
               {BrownLivingRockEnemySprite, 2, 42},
               {PurpleSquidEnemySprite, 2, 20},
               {PurpleSquidEnemySprite, 3, 15}};
  for (const auto& expected : cases) {
    const GameSprite sprite(expected.kind);
    sprite.gfxHandle().holdAtFrame(expected.animation);
    int frames = 0;
    for (; !sprite.gfxHandleClip().isFinished() && frames < 100; ++frames) Scheduler.Advance();
    EXPECT_EQ(frames, expected.frames) << static_cast<int>(expected.kind) << ", " << expected.animation;
  }
}

// It shudders for as long as its game over lasts, six frames to each half second.
TEST_F(Sprites, TheSquidsDeathComesRoundEveryHalfSecond) {
  const GameSprite squid(PurpleSquidEnemySprite);
  squid.gfxHandle().holdAtFrame(5);
  const GameAnimClip& clip = squid.gfxHandleClip();
  for (int lap = 0; lap < 2; ++lap) {
    for (int frame = 1; frame < FRAMES_PER_SECOND / 2; ++frame) Scheduler.Advance();
    EXPECT_EQ(clip.frameIndex(), 5);
    Scheduler.Advance();
    EXPECT_EQ(clip.frameIndex(), 0);
  }
}

TEST_F(Sprites, SpikesTakeTheLookOfTheirChapter) {
  for (const int chapter : {1, 2, 3}) {
    Utils.CurrentChapter = chapter;
    GameSprite spikes(SpikesCollisionSprite);
    EXPECT_EQ(pictureOf(spikes).texture->name, chapter == 1 ? "spikeCollisionAnim_a" : "spikeCollisionAnim2_a");
  }
}

TEST_F(Sprites, PopsiclesGlintOutOfStep) {
  std::set<int> pauses;
  for (int popsicle = 0; popsicle < 20; ++popsicle) {
    const GameSprite sprite(RedPopsicleItemSprite);
    int frames = 0;
    for (; sprite.gfxHandleClip().frameIndex() == 0; ++frames) Scheduler.Advance();
    pauses.insert(frames);
  }
  EXPECT_GT(pauses.size(), 10);
  EXPECT_GE(*pauses.begin(), 1 * FRAMES_PER_SECOND);
  EXPECT_LE(*pauses.rbegin(), 3 * FRAMES_PER_SECOND);
}

}  // namespace
}  // namespace vormelind
