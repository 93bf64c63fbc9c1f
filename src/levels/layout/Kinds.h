// The kinds of thing that a layout can place. Their numbers are the types of the placement records.
#pragma once

#include "levels/Tile.h"

namespace vormelind {

enum class BlockKind {
  IceBlock,
  StarBlock,
  RockBlock1,
  RockBlock2,
  TreeBlock1,
  TreeBlock2,
  LogBlock1,
  LogBlock2,
  TreeBlock3,
  TreeBlock4,
  PurpleIceBlock,
  MushroomBlock1,
  MushroomBlock2,
  CrateBlock1,
  FireRockBlock,
  DoorBlock,
  BigIceBlock,
  IcicleBlock,
  IceRockBlock,
};

// Whether the kind is only a wall: it never slides, melts or opens.
constexpr bool isScenery(BlockKind kind) {
  using enum BlockKind;
  return kind != IceBlock && kind != PurpleIceBlock && kind != BigIceBlock && kind != StarBlock &&
         kind != CrateBlock1 && kind != DoorBlock;
}

enum class CollisionKind {
  TeleportTopCollision,
  TeleportRightCollision,
  TeleportBottomCollision,
  TeleportLeftCollision,
  CheckeredSpotCollision,
  CollisionAreaCollision,
  TeleportLeftRightCollision,
  TeleportTopBottomCollision,
  SpikesCollision,
  KeyCollision,
  IceHoleCollision,
};

// What the kind writes into the grid. Those that lie flat on the floor leave their cell free.
constexpr Tile tileOf(CollisionKind kind) {
  switch (kind) {
    case CollisionKind::TeleportTopCollision: return Tile::TopEnd;
    case CollisionKind::TeleportRightCollision: return Tile::RightEnd;
    case CollisionKind::TeleportBottomCollision: return Tile::BottomEnd;
    case CollisionKind::TeleportLeftCollision: return Tile::LeftEnd;
    case CollisionKind::TeleportLeftRightCollision: return Tile::LeftRightEnd;
    case CollisionKind::TeleportTopBottomCollision: return Tile::TopBottomEnd;
    case CollisionKind::CollisionAreaCollision: return Tile::Solid;
    default: return Tile::Free;
  }
}

// The popsicles' numbers also say what a crate holds.
enum class ItemKind { KeyItem, RedPopsicleItem, GreenPopsicleItem, BluePopsicleItem };

// The popsicle in a crate whose content is above 0.
constexpr ItemKind popsicleOf(int content) {
  return static_cast<ItemKind>(std::min(content, static_cast<int>(ItemKind::BluePopsicleItem)));
}
// An item's bit in a popsicle mask; the key has none.
constexpr int popsicleBit(ItemKind kind) { return (1 << static_cast<int>(kind)) >> 1; }

enum class EnemyKind {
  YellowSlime,
  WildBoar,
  BlueLivingRock,
  BrownLivingRock,
  Mole,
  FireLizard,
  PurpleSquid,
  IceLizard,
};

}  // namespace vormelind
