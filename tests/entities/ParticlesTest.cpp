// The lives of the effects, and the ring that holds them.
#include <gmock/gmock.h>

#include "entities/particles/ParticlesManager.h"
#include "replay/Replay.h"

namespace vormelind {
namespace {

using enum SpriteKind;

class Particles : public testing::Test {
  Replay services_;

 protected:
  void wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Scheduler.Advance();
      pool.update();
    }
  }

  // Plays until nothing is left, and tells for each update whether the oldest effect showed (#) or not (.).
  std::string watch() {
    std::string seen;
    for (wait(1); layer.numChildren() > 0 && seen.size() < 100; wait(1))
      seen += layer.children()[0]->visible ? '#' : '.';
    return seen;
  }

  Container layer;
  ParticlesManager pool{layer};
};

TEST_F(Particles, EachKindBlinksAndEndsInItsOwnTime) {
  const auto lifeOf = [this](SpriteKind sprite) {
    pool.pushParticle(sprite, 0, 0);
    return watch();
  };
  EXPECT_EQ(lifeOf(ImpactParticleSprite), "#####");
  EXPECT_EQ(lifeOf(SplashParticleSprite), "###########");
  EXPECT_EQ(lifeOf(IceParticleSprite), "########.#.#.#.#.");
  EXPECT_EQ(lifeOf(FireParticleSprite), "############.#.#.#.#.");
  EXPECT_EQ(lifeOf(GreenPopsicleParticleSprite), std::string(19, '#') + "...###...###...###");
  EXPECT_EQ(lifeOf(ZSleepParticleSprite), std::string(59, '#') + ".#.#.#.#.#");

  pool.createRedCrossParticleAt(0, 0);
  EXPECT_EQ(watch(), "####.....#####.....");
  pool.createDirtAt(0, 0);
  EXPECT_EQ(watch(), "#######.#.#");
  pool.crateExplosionAt(0, 0);
  EXPECT_EQ(watch(), "#########.#.#.#.#.#");
  pool.popsicleSparkles("blue", 0, 0);
  EXPECT_EQ(watch(), "##############.#.#.");

  pool.pushParticle(ZSleepParticleSprite, 0, 0);
  pool.destroyZSleepParticles();
  EXPECT_EQ(watch(), ".#.#.#.#.");
}

TEST_F(Particles, DirtFliesInFourPiecesOrInTheOneAskedFor) {
  for (const auto& [piece, pieces] : {std::pair{-1, 4}, {-6, 4}, {0, 1}, {3, 1}, {4, 0}}) {
    pool.createDirtAt(0, 0, piece);
    EXPECT_EQ(layer.numChildren(), pieces) << piece;
    watch();
  }
}

TEST_F(Particles, AFlameSlowsDownAndTurnsToSmoke) {
  const Particle& flame = pool.pushParticle(FireParticleSprite, 10, 20, 8, -4, 0.5);
  wait(2);
  EXPECT_EQ(flame.position(), (Point{16, 17}));

  std::vector<Colour> tints;
  for (wait(2); tints.size() < 11; tints.push_back(flame.clip()->tint)) wait(1);
  EXPECT_THAT(tints, testing::ElementsAre(WHITE, WHITE, WHITE, WHITE, 0xBBBBBB, 0xBBBBBB, 0x777777, 0x777777, 0x333333,
                                          0x333333, 0x333333));
}

TEST_F(Particles, ACellHasOneCrossAtATime) {
  pool.createRedCrossParticleAt(32, 24);
  wait(19);
  pool.createRedCrossParticleAt(32.5, 24);
  pool.createRedCrossParticleAt(64, 24);
  EXPECT_EQ(layer.numChildren(), 2);
  wait(1);
  pool.createRedCrossParticleAt(32, 24);
  EXPECT_EQ(layer.numChildren(), 2);
}

TEST_F(Particles, ACrossThatLosesItsSlotFreesItsCell) {
  pool.createRedCrossParticleAt(32, 24);
  for (int each = 0; each < ParticlesManager::SLOT_COUNT; ++each) pool.createDirtAt(0, 0, 1);
  EXPECT_EQ(layer.numChildren(), ParticlesManager::SLOT_COUNT);
  wait(12);
  EXPECT_EQ(layer.numChildren(), 0);
  pool.createRedCrossParticleAt(32, 24);
  EXPECT_EQ(layer.numChildren(), 1);
}

TEST_F(Particles, OnlyImpactsPlayThroughAShortFreeze) {
  const GameAnimClip& impact = *pool.pushParticle(ImpactParticleSprite, 0, 0).clip();
  const GameAnimClip& splash = *pool.pushParticle(SplashParticleSprite, 0, 0).clip();
  pool.stopAllSprites(true);
  EXPECT_TRUE(impact.isPlaying());
  EXPECT_FALSE(splash.isPlaying());
  pool.stopAllSprites();
  EXPECT_FALSE(impact.isPlaying());
  pool.playAllSprites();
  EXPECT_TRUE(impact.isPlaying() && splash.isPlaying());
}

}  // namespace
}  // namespace vormelind
