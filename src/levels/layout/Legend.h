// Every kind of marker in a level: how it is drawn in a layout's grid, and which record it becomes.
#pragma once

#include <string_view>

#include "levels/layout/Kinds.h"

namespace vormelind {

// Ties a drawn symbol to a marker's name and to the record that it becomes. The type is a number
// within its family only: IceBlock, TeleportTopCollision, KeyItem and YellowSlime are all 0, so a
// type means nothing without its family.
struct MarkerKind {
  enum class Family { Hero, Block, Collision, Item, Enemy };

  std::string_view symbol;
  std::string_view name;
  Family family;
  // The hero has no enum of kinds, so its entry keeps 0.
  int type = 0;
  // Travels in the width of a block's record: BI and BP are both BigIceBlock, with 0 and 1 there.
  // A crate's record carries its content in that place instead.
  int look = 0;  // Tells apart two markers that give the same kind of block.

  // The other constructors all end here. They take the family from the type of the enum, so an
  // entry for a block cannot be filed as an enemy by mistake.
  constexpr MarkerKind(std::string_view drawn, std::string_view called, Family of, int code = 0, int variant = 0)
      : symbol(drawn), name(called), family(of), type(code), look(variant) {}
  constexpr MarkerKind(std::string_view drawn, std::string_view called, BlockKind kind, int variant = 0)
      : MarkerKind(drawn, called, Family::Block, static_cast<int>(kind), variant) {}
  constexpr MarkerKind(std::string_view drawn, std::string_view called, CollisionKind kind)
      : MarkerKind(drawn, called, Family::Collision, static_cast<int>(kind)) {}
  constexpr MarkerKind(std::string_view drawn, std::string_view called, ItemKind kind)
      : MarkerKind(drawn, called, Family::Item, static_cast<int>(kind)) {}
  constexpr MarkerKind(std::string_view drawn, std::string_view called, EnemyKind kind)
      : MarkerKind(drawn, called, Family::Enemy, static_cast<int>(kind)) {}

  // The family is compared as well as the number. Without it the yellow slime, whose type is 0,
  // would also pass for an IceBlock.
  constexpr bool is(BlockKind kind) const { return family == Family::Block && type == static_cast<int>(kind); }
  constexpr bool is(CollisionKind kind) const { return family == Family::Collision && type == static_cast<int>(kind); }
  constexpr bool is(ItemKind kind) const { return family == Family::Item && type == static_cast<int>(kind); }
  constexpr bool is(EnemyKind kind) const { return family == Family::Enemy && type == static_cast<int>(kind); }
  // These are the kinds that must have an arrow after their symbol in the grid.
  constexpr bool isCreature() const { return family == Family::Hero || family == Family::Enemy; }
};

inline constexpr MarkerKind LEGEND[] = {
    {"@", "HeroScript", MarkerKind::Family::Hero},

    {"I", "IceTile", BlockKind::IceBlock},
    {"P", "PurpleIceTile", BlockKind::PurpleIceBlock},
    {"BI", "IceBigTile", BlockKind::BigIceBlock},
    {"BP", "PurpleIceBigTile", BlockKind::BigIceBlock, 1},
    {"*", "StarTile", BlockKind::StarBlock},
    {"C", "CrateTile1", BlockKind::CrateBlock1},
    {"D", "DoorTile", BlockKind::DoorBlock},
    {"R1", "RockTile1", BlockKind::RockBlock1},
    {"R2", "RockTile2", BlockKind::RockBlock2},
    {"RF", "RockTallTile1", BlockKind::FireRockBlock},
    {"RI", "RockTallTile2", BlockKind::IceRockBlock},
    {"T1", "TreeTile1", BlockKind::TreeBlock1},
    {"T2", "TreeTile2", BlockKind::TreeBlock2},
    {"T3", "TreeTile3", BlockKind::TreeBlock3},
    {"T4", "TreeTile4", BlockKind::TreeBlock4},
    {"L1", "LogTile1", BlockKind::LogBlock1},
    {"L2", "LogTile2", BlockKind::LogBlock2},
    {"M1", "MushroomTile1", BlockKind::MushroomBlock1},
    {"M2", "MushroomTile2", BlockKind::MushroomBlock2},
    {"A1", "IcicleTile1", BlockKind::IcicleBlock},
    {"A2", "IcicleTile2", BlockKind::IcicleBlock, 1},

    {"v", "TeleportCollision1", CollisionKind::TeleportTopCollision},
    {"<", "TeleportCollision2", CollisionKind::TeleportRightCollision},
    {"^", "TeleportCollision3", CollisionKind::TeleportBottomCollision},
    {">", "TeleportCollision4", CollisionKind::TeleportLeftCollision},
    {"<>", "TeleportCollision5", CollisionKind::TeleportLeftRightCollision},
    {"^v", "TeleportCollision6", CollisionKind::TeleportTopBottomCollision},
    {"#", "CollisionArea", CollisionKind::CollisionAreaCollision},
    {"E", "CheckeredSpotCollisionTile", CollisionKind::CheckeredSpotCollision},
    {"x", "SpikesCollisionTile", CollisionKind::SpikesCollision},
    {"_", "KeyCollisionTile", CollisionKind::KeyCollision},
    {"o", "IceHoleTile", CollisionKind::IceHoleCollision},

    {"r", "RedPopsicleTile", ItemKind::RedPopsicleItem},
    {"g", "GreenPopsicleTile", ItemKind::GreenPopsicleItem},
    {"b", "BluePopsicleTile", ItemKind::BluePopsicleItem},
    {"k", "KeyTile", ItemKind::KeyItem},

    {"y", "YellowSlimeScript", EnemyKind::YellowSlime},
    {"w", "WildBoarScript", EnemyKind::WildBoar},
    {"l", "BlueLivingRockScript", EnemyKind::BlueLivingRock},
    {"n", "BrownLivingRockScript", EnemyKind::BrownLivingRock},
    {"m", "MoleScript", EnemyKind::Mole},
    {"f", "FireLizardScript", EnemyKind::FireLizard},
    {"q", "SquidScript", EnemyKind::PurpleSquid},
    {"i", "IceLizardScript", EnemyKind::IceLizard},
};

// The markers that are not drawn in the grid.
inline constexpr std::string_view LEVEL_START_MARKER = "LevelStartScript";
// Stands at the corner of the last cell, so one tile has to be added to get the level's far edge.
inline constexpr std::string_view LEVEL_END_MARKER = "LevelEndScript";
// A level can hold both camera markers. The screen decides which one is read, and the other is
// skipped because its name is not in LEGEND.
inline constexpr std::string_view NARROW_CAMERA_MARKER = "CameraAreaIPhoneScript";
inline constexpr std::string_view WIDE_CAMERA_MARKER = "CameraAreaIPhone16_9Script";

}  // namespace vormelind
