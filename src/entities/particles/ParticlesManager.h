// A level's effects, in a ring of slots. They are only for show: nothing in the play depends on them.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "entities/particles/Particle.h"

namespace vormelind {

class ParticlesManager {
 public:
  static constexpr int SLOT_COUNT = 256;
  static constexpr int DEBRIS_PIECES = 4;
  static constexpr int ALL_PIECES = -1;

  // Its pictures go into `layer`, the newest in front.
  explicit ParticlesManager(Container& layer) : layer_(layer) {}

  // Shows one of the particle sprites at a point of the level. Like every effect, it takes the next slot of the ring,
  // and ends whatever was still there.
  Particle& pushParticle(SpriteKind sprite, double x, double y, double xVel = 0, double yVel = 0, double friction = 0);

  // Marks the cell with this top left corner as the reason for a refusal, unless a cross stands there already.
  void createRedCrossParticleAt(double x, double y);
  // Splinters fly from the centre of a crate.
  void crateExplosionAt(double x, double y);
  // Dirt flies from the centre of a mole: one of the pieces, or all.
  void createDirtAt(double x, double y, int piece = ALL_PIECES);
  // A ring of sparkles round the centre of a popsicle that is "red", "green" or "blue".
  void popsicleSparkles(std::string_view colour, double x, double y);
  // The Zs over a sleeper blink away.
  void destroyZSleepParticles();

  void update();
  void updateScreenPositions(const ScreenCamera& camera);
  // Holds the clips, but for the splinters' and, if asked, the impact flashes'.
  void stopAllSprites(bool keepImpacts = false);
  void playAllSprites();

 private:
  using Slot = std::unique_ptr<Particle>;

  Particle& push(Slot particle);
  Particle& pushStill(Particle::Kind kind, std::string_view picture, const Particle::Launch& launch);
  // Calls `visit` with every slot that holds an effect, in the order of the ring.
  template <typename Visit>
  void forEachLive(Visit visit);

  Container& layer_;
  std::array<Slot, SLOT_COUNT> particles_;
  int lastUsedParticle_ = 0;
  int liveCount_ = 0;
};

}  // namespace vormelind
