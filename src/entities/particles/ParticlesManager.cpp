/*
 * Keeps the live effects in a ring of slots, which own them, and puts their pictures on one layer.
 * Every effect enters through push(), which takes the slots in turn, so that a full ring gives up
 * its oldest effect for the new one. update() empties the slots of the dead. `liveCount_` must
 * match the number of filled slots at all times, because the walk over the ring relies on it to
 * know when to stop.
 */
#include "entities/particles/ParticlesManager.h"

#include <numbers>

#include "services/TextureManager.h"

namespace vormelind {
namespace {

using std::numbers::pi;
using Kind = Particle::Kind;

constexpr double RED_CROSS_INSET = 4;

constexpr int SPARKLE_COUNT = 8;
constexpr double SPARKLE_SPEED = 12;
// The first move is 12 * 0.6 = 7.2 pixels, and the whole flight nears 7.2 / 0.4 = 18.
constexpr double SPARKLE_FRICTION = 0.6;

// Splinters and dirt fly from the four quarters of a cell, each turned its own way.
struct Debris {
  Point offset;
  Point velocity;
  double scaleX;
  double rotation;

  // A friction of 1 keeps the speed, so that only the gravity of the kind bends the flight.
  Particle::Launch from(double x, double y) const { return {Point{x, y} + offset, velocity, 1}; }
  void turn(DisplayObject& picture) const {
    picture.scaleX = scaleX;
    picture.rotation = rotation;
  }
};

// The right-hand pieces mirror the left-hand ones, and the lower two are turned by 270 degrees and
// thrown up less fast.
constexpr std::array<Debris, ParticlesManager::DEBRIS_PIECES> DEBRIS{{
    {{-8, -6}, {-1, -1.8}, 1, 0},
    {{8, -6}, {1, -1.8}, -1, 0},
    {{8, 6}, {1, -1}, -1, 1.5 * pi},
    {{-8, 6}, {-1, -1}, 1, 1.5 * pi},
}};

}  // namespace

template <typename Visit>
void ParticlesManager::forEachLive(Visit visit) {
  // Most of the time the ring is empty.
  for (int slot = 0, left = liveCount_; left > 0; ++slot) {
    if (!particles_[slot]) continue;
    --left;
    visit(particles_[slot]);
  }
}

Particle& ParticlesManager::pushParticle(SpriteKind sprite, double x, double y, double xVel, double yVel,
                                         double friction) {
  return push(std::make_unique<Particle>(sprite, Particle::Launch{{x, y}, {xVel, yVel}, friction}));
}

// One cross to a spot at a time. The spots taken are those of the crosses on show, so a cross whose slot a newer effect
// takes frees its spot, rather than barring it for the rest of the level.
void ParticlesManager::createRedCrossParticleAt(double x, double y) {
  const Point spot{x + RED_CROSS_INSET, y};
  // Compares whole pixels, so requests at 40.2 and 40.7 count as one spot. It can go by the
  // present position because a cross is launched without velocity and stays put.
  const auto standsThere = [&](const Slot& each) {
    return each && each->kind() == Kind::RedCross && wholePart(each->position().x) == wholePart(spot.x) &&
           wholePart(each->position().y) == wholePart(spot.y);
  };
  if (std::ranges::none_of(particles_, standsThere)) pushStill(Kind::RedCross, "redCross", {spot});
}

void ParticlesManager::crateExplosionAt(double x, double y) {
  for (const Debris& piece : DEBRIS) {
    const Particle& splinter = push(std::make_unique<Particle>(SpriteKind::WoodParticleSprite, piece.from(x, y)));
    // The clip is there because a splinter is built from a sprite.
    splinter.clip()->playFromFrame(2);
    piece.turn(splinter.picture());
  }
}

void ParticlesManager::createDirtAt(double x, double y, int piece) {
  for (int index = 0; index < DEBRIS_PIECES; ++index) {
    if (piece >= 0 && piece != index) continue;  // Any negative piece stands for all four.
    DisplayObject& dirt = pushStill(Kind::Dirt, "dirtParticle", DEBRIS[index].from(x, y)).picture();
    // Makes the mirroring and the rotation turn the piece about its middle instead of its corner.
    dirt.centrePivot();
    DEBRIS[index].turn(dirt);
  }
}

void ParticlesManager::popsicleSparkles(std::string_view colour, double x, double y) {
  for (int index = 0; index < SPARKLE_COUNT; ++index) {
    const bool isBig = index % 2 == 0;
    // Steps of 45 degrees, big and small by turns. Sine goes to x and cosine to y, so the first
    // sparkle flies straight down and the third to the right.
    const double angle = index * 2 * pi / SPARKLE_COUNT;
    const Particle& sparkle = pushStill(
        isBig ? Kind::BigSparkle : Kind::SmallSparkle, std::string(colour) + (isBig ? "Sparkle1" : "Sparkle2"),
        {{x, y}, Point{std::sin(angle), std::cos(angle)} * SPARKLE_SPEED, SPARKLE_FRICTION});
    sparkle.picture().centrePivot();
  }
}

void ParticlesManager::destroyZSleepParticles() {
  // Removes nothing itself: each Z blinks out its last ten updates, and update() then frees the
  // slot.
  forEachLive([](const Slot& particle) {
    if (particle->kind() == Kind::SleepZ) particle->startToBlink();
  });
}

void ParticlesManager::update() {
  forEachLive([this](Slot& particle) {
    particle->update();
    if (!particle->isDead()) return;
    // The slot is emptied and the count lowered together; the effect may not be touched after
    // this.
    particle.reset();
    --liveCount_;
  });
}

void ParticlesManager::updateScreenPositions(const ScreenCamera& camera) {
  forEachLive([&](const Slot& particle) { particle->updateScreenPosition(camera); });
}

void ParticlesManager::stopAllSprites(bool keepImpacts) {
  forEachLive([&](const Slot& particle) {
    // Splinters play on in any case, impacts only on request. Still pictures have no clip to hold.
    const bool playsOn = particle->kind() == Kind::Splinter || (keepImpacts && particle->kind() == Kind::Impact);
    if (particle->clip() && !playsOn) particle->clip()->hold();
  });
}

void ParticlesManager::playAllSprites() {
  forEachLive([](const Slot& particle) {
    if (particle->clip()) particle->clip()->resume();
  });
}

Particle& ParticlesManager::push(Slot particle) {
  // The index is that of the slot to fill next, which is the one filled longest ago.
  Slot& slot = particles_[lastUsedParticle_];
  lastUsedParticle_ = (lastUsedParticle_ + 1) % SLOT_COUNT;
  // Has to look before the slot is overwritten: replacing a live effect leaves the count as it
  // was.
  if (!slot) ++liveCount_;
  slot = std::move(particle);
  layer_.addChild(slot->picture());
  return *slot;
}

Particle& ParticlesManager::pushStill(Kind kind, std::string_view picture, const Particle::Launch& launch) {
  return push(std::make_unique<Particle>(kind, TextureManager.sTextureAtlas.getTexture(picture), launch));
}

}  // namespace vormelind
