// The lists in which the managers keep their blocks, items and movements.
#pragma once

#include <memory>
#include <vector>

#include "utils/Geometry.h"

namespace vormelind {

// In the order in which they were made. It has no empty slots.
template <typename Object>
using ObjectList = std::vector<std::unique_ptr<Object>>;

// Updates every object, and destroys those that are then dead.
template <typename Object>
void updateAndSweep(ObjectList<Object>& objects) {
  for (const auto& object : objects) object->update();
  std::erase_if(objects, [](const auto& object) { return object->dead; });
}

// The first object whose box holds the point, or null.
template <typename Object>
Object* findAt(const ObjectList<Object>& objects, Point point) {
  for (const auto& object : objects) {
    if (object->containsPoint(point)) return object.get();
  }
  return nullptr;
}

}  // namespace vormelind
