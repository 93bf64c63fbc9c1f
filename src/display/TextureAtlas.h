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
  // From the bytes of a PNG file, which must outlive the atlas as the embedded files do, and of the XML file that lists
  // its rectangles. The pixels are decoded only when a texture is first asked for, so that the game can start with
  // those of its first screen alone.
  TextureAtlas(std::string_view png, std::string_view xml);

  // The texture of exactly this name. Asking for one that is not there is a bug, and throws.
  const Texture& getTexture(std::string_view name) const;
  // Every texture whose name begins with `prefix`, in name order: an animation. Throws if there is none.
  std::span<const Texture> getTextures(std::string_view prefix) const;

 private:
  std::span<const Texture> from(std::string_view name) const;
  void decode() const;

  mutable std::string_view png_;    // Until it is decoded.
  std::unique_ptr<Bitmap> bitmap_;  // Empty until then; the textures point at it all along.
  std::vector<Texture> textures_;   // In name order.
};

}  // namespace vormelind
