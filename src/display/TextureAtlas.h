// Many named pictures in one bitmap.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "display/Texture.h"

namespace vormelind {

class TextureAtlas {
 public:
  TextureAtlas() = default;
  // From the bytes of a PNG file and of the XML file that lists its rectangles.
  TextureAtlas(std::string_view png, std::string_view xml);

  // The texture of exactly this name. Asking for one that is not there is a bug, and throws.
  const Texture& getTexture(std::string_view name) const;
  // Every texture whose name begins with `prefix`, in name order: an animation. Throws if there is none.
  std::span<const Texture> getTextures(std::string_view prefix) const;

 private:
  std::span<const Texture> from(std::string_view name) const;

  std::unique_ptr<Bitmap> bitmap_;
  std::vector<Texture> textures_;  // In name order.
};

}  // namespace vormelind
