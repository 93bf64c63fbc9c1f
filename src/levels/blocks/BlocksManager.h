// Owns the blocks of a level, makes the stars vanish together, and does to blocks what the creatures ask.
#pragma once

#include "levels/FrameCycle.h"
#include "levels/ObjectList.h"
#include "levels/blocks/Block.h"
#include "utils/Marker.h"

namespace vormelind {

class DoorBlock;
class StarBlock;

class BlocksManager {
 public:
  explicit BlocksManager(Level& level);

  ObjectList<Block> blocks;

  void update();
  void updateScreenPositions(const ScreenCamera& camera);
  void stopAllSprites();
  void playAllSprites();

  // The first block whose box holds the point, or null. Big ice answers for its top left cell only.
  Block* getBlockAt(Point point) const { return findAt(blocks, point); }
  // The picture that every glowing star shows.
  int starBlockFrame() const { return starCycle_.frame(); }

  // Open and shut every door.
  void unlockDoors();
  void lockDoors();

  // The three steps of a punch: marks the crate that rests on the cell, flashes on the marked crates, breaks them.
  void fetchCrateAt(Cell cell);
  void impactCrate();
  void destroyCrate();

  // Starts to melt the small ice that rests on the cell, if there is any.
  void fetchIceBlockAt(Cell cell);
  // Starts to form ice on the cell, which stops walkers from now on.
  void createIceBlockAt(Cell cell);

 private:
  void addBlock(const GenericScript& record);
  template <typename Kind>
  Kind* restingOn(Cell cell) const;
  template <typename Visit>
  void forEachMarkedCrate(Visit visit);
  void applyStarRule();

  Level& level_;
  std::vector<DoorBlock*> doors_;
  std::vector<StarBlock*> stars_;  // Emptied when they begin to vanish.
  FrameCycle starCycle_;
};

}  // namespace vormelind
