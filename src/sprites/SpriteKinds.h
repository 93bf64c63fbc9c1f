// Every kind of sprite on the play field, and the form in which the table in SpriteKinds.cpp describes them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "utils/Geometry.h"

namespace vormelind {

// Where a flat sprite has several states, they are listed from 1.
enum class SpriteKind {
  WoodParticleSprite,
  ZSleepParticleSprite,
  FireParticleSprite,
  IceParticleSprite,
  ImpactParticleSprite,
  RedPopsicleParticleSprite,
  GreenPopsicleParticleSprite,
  BluePopsicleParticleSprite,
  SplashParticleSprite,

  FireSprite,
  IceSprite,
  IceHoleCollisionSprite,
  SpikesCollisionSprite,
  KeyCollisionSprite,

  BlueIceBlockSprite,    // Stand, melt, freeze.
  PurpleIceBlockSprite,  // Stand, melt, freeze.
  BlueIceBigBlockSprite,
  PurpleIceBigBlockSprite,
  StarBlockSprite,   // Stand, disappear.
  CrateBlockSprite,  // Still, shake.
  DoorBlockSprite,   // Unlock, lock.

  RedPopsicleItemSprite,
  GreenPopsicleItemSprite,
  BluePopsicleItemSprite,
  KeyItemSprite,

  HeroSprite,
  YellowSlimeEnemySprite,
  WildBoarEnemySprite,
  BlueLivingRockEnemySprite,
  BrownLivingRockEnemySprite,
  MoleEnemySprite,
  PurpleSquidEnemySprite,
  FireLizardEnemySprite,
  IceLizardEnemySprite,
};

// How a clip plays.
struct Timing {
  // Seconds for each frame, as far as they differ: the last one given serves for all the frames after it.
  using Times = std::array<double, 12>;

  bool looping = true;
  Times times{};

  // How long the frame of that index lasts.
  constexpr double secondsOf(int index) const {
    index = std::min(index, static_cast<int>(times.size()) - 1);
    while (times[index] == 0) --index;
    return times[index];
  }
};

// One state of a flat sprite.
struct ClipArt {
  std::string_view prefix;
  Timing timing;
  Point position;
  Point pivot;
  std::string_view prefixAfterChapter1;  // If the later chapters have a look of their own.
};

// What is drawn by lot when a flat sprite is made.
enum class Chance { Nothing, QuarterTurn, GlintPause };

// A sprite whose children are clips.
struct FlatArt {
  SpriteKind kind;
  std::span<const ClipArt> clips;
  Chance chance = Chance::Nothing;
};

// What an animation shows to the four facings.
enum class Views {
  Own,                    // Front, side and back pictures. The side looks right, and is mirrored to look left.
  FrontOnly,              // The other facings lack this animation.
  Front,                  // The front pictures for all.
  FrontMirroredLeft,      // The same, mirrored when facing left.
  FrontMirroredSideways,  // The same, mirrored when facing left or right.
};

// One thing that a creature does. Its pictures are named as in "hero" "Walk" "Anim" "Side".
struct Animation {
  std::string_view name;
  Views views;
  Timing timing;
};

// A sprite whose children are facings.
struct CreatureArt {
  SpriteKind kind;
  std::string_view creature;
  Point offset;  // Of the pictures from the top left of the creature's cell.
  std::span<const Animation> animations;
};

// Null unless `kind` is a creature's.
const CreatureArt* findCreatureArt(SpriteKind kind);
// `kind` must not be a creature's.
const FlatArt& flatArtOf(SpriteKind kind);

}  // namespace vormelind
