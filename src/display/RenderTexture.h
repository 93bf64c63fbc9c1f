// A texture that can be drawn into. Its pixels live in plain memory, so a lost graphics context costs it nothing.
#pragma once

#include "display/DrawList.h"

namespace vormelind {

class DisplayObject;

enum class Blend {
  Normal,
  Erase,  // Makes the texture transparent in proportion to the opacity of what is drawn.
};

class RenderTexture {
 public:
  // Transparent at first.
  RenderTexture(int width, int height) : bitmap_(width, height), texture_{&bitmap_, 0, 0, width, height} {}
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  // For an image or a button to show. They follow whatever is drawn later.
  const Texture& texture() const { return texture_; }

  // Draws `object` as if the texture were its parent.
  void draw(const DisplayObject& object, Blend blend = Blend::Normal);
  void draw(const DrawList& quads, Blend blend = Blend::Normal);
  // Raises every colour channel by `amount`, 1 being its full range.
  void brighten(double amount);

 private:
  void drawQuad(const DrawQuad& quad, Blend blend);

  Bitmap bitmap_;
  Texture texture_;
};

}  // namespace vormelind
