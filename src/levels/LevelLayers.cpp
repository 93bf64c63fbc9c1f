#include "levels/LevelLayers.h"

#include "services/Utils.h"

namespace vormelind {
namespace {

using Pictures = std::span<DisplayObject*>;

// From back to front.
enum class Band { Bottom, Middle, Top, Hidden };

Band bandOf(const DisplayObject* picture) {
  if (!picture->visible) return Band::Hidden;
  if (picture->name == BOTTOM_NAME) return Band::Bottom;
  return picture->name == TOP_NAME ? Band::Top : Band::Middle;
}

bool isBehindByName(const DisplayObject* one, const DisplayObject* other) { return one->name > other->name; }

bool isBehind(const DisplayObject* one, const DisplayObject* other) {
  const Band band = bandOf(one);
  if (band != bandOf(other)) return band < bandOf(other);
  if (band == Band::Hidden) return false;
  if (one->y == other->y) return isBehindByName(one, other);
  return band == Band::Bottom ? one->y > other->y : one->y < other->y;
}

// An insertion sort: it is stable, allocates nothing, and has next to nothing to do from one frame to the next.
template <typename Order>
void sort(Pictures pictures, Order comesBefore) {
  for (std::size_t next = 1; next < pictures.size(); ++next) {
    for (std::size_t at = next; at > 0 && comesBefore(pictures[at], pictures[at - 1]); --at) {
      std::swap(pictures[at], pictures[at - 1]);
    }
  }
}

// Where two bands meet at the same height, the pictures of that height go by name alone.
void mingleBands(Pictures pictures) {
  for (std::size_t start = 0, end = 0; start < pictures.size() && pictures[start]->visible; start = end) {
    while (end < pictures.size() && pictures[end]->visible && pictures[end]->y == pictures[start]->y) ++end;
    if (bandOf(pictures[start]) != bandOf(pictures[end - 1]))
      sort(pictures.subspan(start, end - start), isBehindByName);
  }
}

}  // namespace

std::string displayName(std::string_view prefix, Point position) {
  return std::string(prefix) + std::to_string(wholePart(position.x)) + '_' + std::to_string(wholePart(position.y));
}

LevelLayers::LevelLayers() {
  gameMovie_.setScale(Utils.GFX_SCALE);
  Utils.rootMovie->addChild(gameMovie_);
  for (Container* layer : {&backWorld_, &world_, &topWorld_}) gameMovie_.addChild(*layer);
  Utils.gameMovie = &gameMovie_;
  Utils.backWorld = &backWorld_;
  Utils.world = &world_;
  Utils.topWorld = &topWorld_;
}

LevelLayers::~LevelLayers() { Utils.gameMovie = Utils.backWorld = Utils.world = Utils.topWorld = nullptr; }

void LevelLayers::sortWorldDisplayObjects() {
  sort(world_.children(), isBehind);
  mingleBands(world_.children());
}

}  // namespace vormelind
