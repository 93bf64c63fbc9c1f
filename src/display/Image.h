// The two plain leaves of the display tree: a picture and a flat rectangle.
#pragma once

#include "display/DisplayObject.h"

namespace vormelind {

// Shows a texture, which must outlive it. Pixels are never filtered.
class Image : public DisplayObject {
 public:
  explicit Image(const Texture& texture, double left = 0, double top = 0) : texture_(&texture) { moveTo(left, top); }

  Colour tint = WHITE;  // Multiplied into the picture.

  const Texture& texture() const { return *texture_; }
  void setTexture(const Texture& texture) { texture_ = &texture; }
  // Scales the picture to the given size.
  void stretchTo(double newWidth, double newHeight) {
    scaleX = newWidth / texture_->width;
    scaleY = newHeight / texture_->height;
  }

  Rect localBounds() const override { return texture_->area(); }

 protected:
  void paintContent(const Painter& painter) const override { painter.add({texture_, texture_->area(), {}, tint}); }

 private:
  const Texture* texture_;
};

// A rectangle of one colour.
class Quad : public DisplayObject {
 public:
  Quad(double quadWidth, double quadHeight, Colour fill) : colour(fill), bounds_{0, 0, quadWidth, quadHeight} {}

  Colour colour;

  Rect localBounds() const override { return bounds_; }

 protected:
  void paintContent(const Painter& painter) const override {
    painter.add(
        {&Texture::white(), Texture::white().area(), Transform::scaling(bounds_.width, bounds_.height), colour});
  }

 private:
  Rect bounds_;
};

}  // namespace vormelind
