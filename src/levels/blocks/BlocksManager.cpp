/*
 * Builds a level's blocks from its script records and then drives them frame by frame. One list
 * owns the blocks, while doors and stars are also kept as plain pointers so that they can act as
 * groups. An update first judges the stars by the contacts of the frame before, then updates the
 * blocks and destroys the dead ones. Punching, melting and freezing leave marks or phases on the
 * blocks, which later calls or updates carry on.
 */
#include "levels/blocks/BlocksManager.h"

#include "levels/Level.h"
#include "levels/blocks/CrateBlock1.h"
#include "levels/blocks/DoorBlock.h"
#include "levels/blocks/IceBlock.h"
#include "levels/blocks/SceneryBlock.h"
#include "levels/blocks/StarBlock.h"
#include "services/SoundSystem.h"
#include "utils/Random.h"

namespace vormelind {

BlocksManager::BlocksManager(Level& level) : level_(level) {
  for (const GenericScript& record : level.scriptsManager.levelBlocks) addBlock(record);
}

void BlocksManager::addBlock(const GenericScript& record) {
  const auto kind = static_cast<BlockKind>(record.type);
  const Point corner{record.x, record.y};
  // The record's width carries a choice, not a size: the popsicle in a crate, purple for big ice,
  // or the look of scenery.
  const int option = wholePart(record.width);
  switch (kind) {
    case BlockKind::IceBlock:
    case BlockKind::PurpleIceBlock: append<IceBlock>(blocks, level_, kind, corner); break;
    case BlockKind::BigIceBlock: append<BigIceBlock>(blocks, level_, corner, option == 1); break;
    case BlockKind::StarBlock: stars_.push_back(append<StarBlock>(blocks, level_, corner)); break;
    case BlockKind::CrateBlock1: append<CrateBlock1>(blocks, level_, corner, option); break;
    case BlockKind::DoorBlock: doors_.push_back(append<DoorBlock>(blocks, level_, corner)); break;
    default: append<SceneryBlock>(blocks, level_, kind, corner, option);
  }
}

void BlocksManager::update() {
  if (!stars_.empty()) applyStarRule();
  updateAndSweep(blocks);
}

// The stars vanish when each touches another and there are enough pairs to have joined them all.
void BlocksManager::applyStarRule() {
  starCycle_.update();
  std::size_t contacts = 0;
  for (const StarBlock* star : stars_) {
    // Its contacts are a frame old, and a new slide may have taken it since.
    if (star->contacts() == 0 || star->movement()) return;
    contacts += star->contacts();
  }
  // Each touching pair is counted from both sides. Four stars need 6 contacts: a row of four has
  // them, two separate pairs have only 4.
  if (contacts < 2 * (stars_.size() - 1)) return;

  SoundSystem.PlaySound("stars");
  for (StarBlock* star : stars_) star->disappear();
  // The pointers go before a sweep can destroy the stars, and the empty list keeps the rule from
  // firing again.
  stars_.clear();
}

void BlocksManager::updateScreenPositions(const ScreenCamera& camera) {
  for (const auto& block : blocks) block->updateScreenPosition(camera);
}

void BlocksManager::stopAllSprites() {
  for (const auto& block : blocks) block->stopSprite();
}

void BlocksManager::playAllSprites() {
  for (const auto& block : blocks) block->playSprite();
}

void BlocksManager::unlockDoors() {
  for (DoorBlock* door : doors_) door->unlockBlock();
  if (!doors_.empty()) SoundSystem.PlaySound("doorOpen");
}

void BlocksManager::lockDoors() {
  for (DoorBlock* door : doors_) door->lockBlock();
  if (!doors_.empty()) SoundSystem.PlaySound("doorClose");
}

template <typename Kind>
Kind* BlocksManager::restingOn(Cell cell) const {
  for (const auto& block : blocks) {
    // Exact equality, so a block in mid-slide between two cells is not found.
    if (block->position() != cornerOf(cell)) continue;
    if (auto* const found = dynamic_cast<Kind*>(block.get())) return found;
  }
  return nullptr;
}

template <typename Visit>
void BlocksManager::forEachMarkedCrate(Visit visit) {
  for (const auto& block : blocks) {
    auto* const crate = dynamic_cast<CrateBlock1*>(block.get());
    // The mark stays on the crate, so the later steps of a punch find it without being told the
    // cell again.
    if (crate && crate->isAboutToBePunched) visit(*crate);
  }
}

void BlocksManager::fetchCrateAt(Cell cell) {
  if (auto* const crate = restingOn<CrateBlock1>(cell)) crate->isAboutToBePunched = true;
}

void BlocksManager::impactCrate() {
  forEachMarkedCrate([](const CrateBlock1& crate) { crate.impact(); });
}

void BlocksManager::destroyCrate() {
  forEachMarkedCrate([](CrateBlock1& crate) { crate.punched(); });
}

void BlocksManager::fetchIceBlockAt(Cell cell) {
  if (auto* const ice = restingOn<IceBlock>(cell)) ice->setAboutToBeMelted();
}

void BlocksManager::createIceBlockAt(Cell cell) {
  const BlockKind colour = Random.Next() > 0.5 ? BlockKind::IceBlock : BlockKind::PurpleIceBlock;
  // This may reallocate the list, so it must not run from a block's own update, which is called
  // inside a loop over that list.
  IceBlock* const ice = append<IceBlock>(blocks, level_, colour, cornerOf(cell));
  ice->setAboutToBeFreezed();
  ice->markGrid();
}

}  // namespace vormelind
