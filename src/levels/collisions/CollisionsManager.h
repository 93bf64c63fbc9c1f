// Owns the teleports and the floor objects of a level, works its doors, and now and then hints at what can be slid.
#pragma once

#include "levels/Axis.h"
#include "levels/FrameCycle.h"
#include "levels/ObjectList.h"
#include "levels/collisions/FloorCollisions.h"
#include "utils/Marker.h"

namespace vormelind {

class DraggableObject;
class TeleportCollision;

class CollisionsManager {
 public:
  explicit CollisionsManager(Level& level);

  ObjectList<Collision> collisions;
  // Those of one kind, in the layout's order.
  std::vector<TeleportCollision*> teleports;
  std::vector<IceHoleCollision*> iceHoles;
  std::vector<KeyCollision*> switches;
  bool DOOR_UNLOCKED = false;

  // Writes the teleports into the grid, over the blocks, and has them find their partners.
  void postInit();
  void update();
  void updateScreenPositions(const ScreenCamera& camera);
  void stopAllSprites();
  void playAllSprites();

  bool isThereATeleportAt(Point point) const;
  // Lights the teleports at the ends of an area that begins to slide, and turns every shared teleport towards it.
  void activeTeleports(const Rect& area, const Axis& axis);
  // Puts out every teleport.
  void resetTeleports();
  // The picture that every lit teleport shows.
  int teleportBlockFrame() const { return teleportCycle_.frame(); }

 private:
  void addCollision(const GenericScript& record);
  void keysRoutine();
  void iceBlocksHighlightRoutine();

  Level& level_;
  FrameCycle teleportCycle_;
  int highlightDelayCounter_;
  int lastHighlightIndex_ = -1;
  // The objects of the line whose hint is shown, in the order of their hops. Kept, so that a hint takes no memory.
  std::vector<DraggableObject*> hopWave_;
};

}  // namespace vormelind
