// The lists in which the managers keep their objects.
#pragma once

#include <memory>
#include <vector>

#include "utils/Geometry.h"

namespace vormelind {

// In the order in which they were made. It has no empty slots.
template <typename Object>
using ObjectList = std::vector<std::unique_ptr<Object>>;

// Makes an object at the end of the list.
template <typename Kind, typename Object, typename... Arguments>
Kind* append(ObjectList<Object>& objects, Arguments&&... arguments) {
  auto made = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
  Kind* const object = made.get();
  objects.push_back(std::move(made));
  return object;
}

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
