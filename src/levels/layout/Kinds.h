// The kinds of thing that a layout can place. Their numbers are the types of the placement records.
#pragma once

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

// The popsicles' numbers also say what a crate holds.
enum class ItemKind { KeyItem, RedPopsicleItem, GreenPopsicleItem, BluePopsicleItem };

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
