/*
 * Plays out the life of one effect, whose kind picks its row of timings instead of a subclass.
 * Each update moves the effect first and then ages it, though some kinds do not age until their
 * clip has finished. From a certain age on the picture blinks, and at a later one isDead() turns
 * true; removing the effect is left to the owner.
 */
#include "entities/particles/Particle.h"

#include <stdexcept>

#include "levels/ScreenCamera.h"

namespace vormelind {
namespace {

using Kind = Particle::Kind;

// The course of an effect's life, in updates.
struct Life {
  int blinksFrom = 0;
  int endsAt = 0;
  // The picture is switched at ages that are multiples of this. A red cross goes out at 5, returns
  // at 10, goes out at 15 and is dead at 20.
  int blinkPeriod = 1;
  double gravity = 0;
  // The age stays 0 while the clip runs. A kind with this set must be built from a sprite, since
  // update() then reads `clip_`, which is null for a still picture.
  bool beginsAfterClip = false;
};

constexpr Life lifeOf(Kind kind) {
  switch (kind) {
    case Kind::BigSparkle: return {.blinksFrom = 15, .endsAt = 20};
    case Kind::SmallSparkle: return {.blinksFrom = 10, .endsAt = 15};
    case Kind::RedCross: return {.blinksFrom = 5, .endsAt = 20, .blinkPeriod = 5};
    case Kind::Dirt: return {.blinksFrom = 8, .endsAt = 12, .gravity = 0.25};
    case Kind::Splinter: return {.blinksFrom = 10, .endsAt = 20, .gravity = 0.15};
    case Kind::SleepZ: return {.blinksFrom = 60, .endsAt = 70};
    case Kind::EatenPopsicle: return {.blinksFrom = 3, .endsAt = 21, .blinkPeriod = 3, .beginsAfterClip = true};
    case Kind::FireBreath: return {.blinksFrom = 9, .endsAt = 18, .beginsAfterClip = true};
    case Kind::IceBreath: return {.blinksFrom = 1, .endsAt = 10, .beginsAfterClip = true};
    case Kind::Impact:
    case Kind::Splash: break;
  }
  // Dead in the same update in which the clip is found finished, so these never blink.
  return {.endsAt = 1, .beginsAfterClip = true};
}

constexpr Kind kindOf(SpriteKind sprite) {
  switch (sprite) {
    case SpriteKind::RedPopsicleParticleSprite:
    case SpriteKind::GreenPopsicleParticleSprite:
    case SpriteKind::BluePopsicleParticleSprite: return Kind::EatenPopsicle;
    case SpriteKind::ZSleepParticleSprite: return Kind::SleepZ;
    case SpriteKind::ImpactParticleSprite: return Kind::Impact;
    case SpriteKind::WoodParticleSprite: return Kind::Splinter;
    case SpriteKind::FireParticleSprite: return Kind::FireBreath;
    case SpriteKind::IceParticleSprite: return Kind::IceBreath;
    case SpriteKind::SplashParticleSprite: return Kind::Splash;
    // Sparkles, red crosses and dirt have no case here, as they are still pictures whose kind the
    // caller names.
    default: throw std::invalid_argument("not the sprite of an effect");
  }
}

// A Z, for each update.
constexpr double Z_RISE = 0.25;
constexpr double Z_DRIFT = 0.2;
constexpr double Z_SWAY_PHASE = 0.1;
constexpr double Z_SWAY_WIDTH = 0.12;

// A flame that has burnt out takes each of these tints for two updates, and keeps the last.
constexpr std::array<Colour, 5> SMOKE{WHITE, WHITE, 0xBBBBBB, 0x777777, 0x333333};

}  // namespace

Particle::Particle(Kind kind, std::unique_ptr<DisplayObject> picture, const Launch& launch)
    : kind_(kind),
      picture_(std::move(picture)),
      position_(launch.position),
      velocity_(launch.velocity),
      friction_(launch.friction),
      originalXPos_(launch.position.x) {}

Particle::Particle(Kind kind, const Texture& texture, const Launch& launch)
    : Particle(kind, std::make_unique<Image>(texture), launch) {}

Particle::Particle(SpriteKind sprite, const Launch& launch)
    : Particle(kindOf(sprite), std::make_unique<GameSprite>(sprite), launch) {
  // The cast holds because the line above has just made a GameSprite. The clip belongs to the
  // picture, so the pointer lasts as long as `picture_`.
  clip_ = &static_cast<GameSprite&>(*picture_).gfxHandleClip();
}

bool Particle::isDead() const { return age_ >= lifeOf(kind_).endsAt; }

void Particle::update() {
  const Life life = lifeOf(kind_);
  velocity_ = velocity_ * friction_;
  position_ = position_ + velocity_;
  // Added after the move, so it tells from the next update on: dirt launched at -1.8 moves by
  // -1.8, -1.55, then -1.3.
  velocity_.y += life.gravity;
  if (kind_ == Kind::SleepZ) sway();
  if (life.beginsAfterClip && !clip_->isFinished()) return;

  ++age_;
  if (kind_ == Kind::FireBreath) turnToSmoke();
  if (age_ >= life.blinksFrom && age_ % life.blinkPeriod == 0) picture_->visible = !picture_->visible;
}

// A Z of age 12 jumps to 60, which leaves it ten updates.
void Particle::startToBlink() { age_ = lifeOf(kind_).blinksFrom; }

void Particle::updateScreenPosition(const ScreenCamera& camera) { camera.place(*picture_, position_); }

void Particle::sway() {
  ++swayTime_;
  // Sets x afresh from the drifting line, so a sideways velocity has no effect on a Z. The swing
  // widens with time: on the tenth update the line has drifted 1.8 and the swing adds about 1.
  position_.x = originalXPos_ + std::sin(swayTime_ * Z_SWAY_PHASE) * swayTime_ * Z_SWAY_WIDTH;
  position_.y -= Z_RISE;
  originalXPos_ += Z_DRIFT;
}

// Must follow the ageing in update(), as an age of 0 would not give a valid index. Ages 5 and 6
// give tint 2; from 9 on, when the blinking starts, it is the last one.
void Particle::turnToSmoke() { clip_->tint = SMOKE[std::min<std::size_t>((age_ - 1) / 2, SMOKE.size() - 1)]; }

}  // namespace vormelind
