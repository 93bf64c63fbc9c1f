// A display object made of others, which it draws in order from back to front.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "display/DisplayObject.h"

namespace vormelind {

class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  // Borrows `child` and puts it in front of the others. It leaves the parent that it had, even this one.
  void addChild(DisplayObject& child);
  // The same, at a given depth; 0 is the back.
  void addChildAt(DisplayObject& child, int index);
  // Does nothing if `child` is not a child.
  void removeChild(DisplayObject& child);

  // Makes a child that the container itself owns until it is destroyed, and puts it in front.
  template <typename T, typename... Arguments>
  T& add(Arguments&&... arguments) {
    auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& child = *made;
    owned_.push_back(std::move(made));
    addChild(child);
    return child;
  }

  // Back to front. They may be reordered in place, which is how a layer is sorted.
  std::span<DisplayObject*> children() { return children_; }
  std::span<DisplayObject* const> children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Whether `object` is this container or lies anywhere inside it.
  bool contains(const DisplayObject& object) const;

  // Shows and takes touches only inside `stageRect`, which is in stage pixels and stays put when the container moves.
  void clipTo(const Rect& stageRect);
  // Records the picture as it is now and draws that from then on, without walking the children.
  void flatten();
  // Adds `brightness` to every colour channel: 1 turns the picture white, 0 removes the filter.
  void setBrightness(double brightness);
  double brightness() const;

  Rect localBounds() const override;

 protected:
  DisplayObject* hitContent(Point point) override;
  void paintContent(const Painter& painter) const override;

 private:
  // Levels hold hundreds of containers and next to none of them needs these, so they are kept apart.
  struct Effects;

  Effects& effects();
  void paintChildren(const Painter& painter) const;
  void paintBrightened(const Painter& painter) const;

  std::vector<DisplayObject*> children_;
  std::vector<std::unique_ptr<DisplayObject>> owned_;
  std::unique_ptr<Effects> effects_;
};

}  // namespace vormelind
