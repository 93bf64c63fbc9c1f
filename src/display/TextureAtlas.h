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
  // those of its first screen alone. `decoded`, if given, is told of the PNG's bytes each time they have been decoded.
  TextureAtlas(std::string_view png, std::string_view xml, void (*decoded)(std::string_view png) = nullptr);

  // The texture of exactly this name. Asking for one that is not there is a bug, and throws.
  const Texture& getTexture(std::string_view name) const;
  // Every texture whose name begins with `prefix`, in name order: an animation. Throws if there is none.
  std::span<const Texture> getTextures(std::string_view prefix) const;
  // Lets the pixels go, for when no picture on the stage shows any of them; they are decoded again, the same, when a
  // texture is next asked for. The textures stay, so a page that copied them from here still holds them rightly.
  void release() const;

 private:
  std::span<const Texture> from(std::string_view name) const;
  void decode() const;

  std::string_view png_;
  void (*decoded_)(std::string_view png) = nullptr;
  mutable bool isDecoded_ = false;
  std::unique_ptr<IndexedBitmap> bitmap_;  // Empty until it is decoded; the textures point at it all along.
  std::vector<Texture> textures_;          // In name order.
};

}  // namespace vormelind
