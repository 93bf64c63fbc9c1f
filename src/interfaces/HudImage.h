// Pictures of the interface atlas, by name.
#pragma once

#include <string_view>

#include "display/Image.h"
#include "services/TextureManager.h"

namespace vormelind {

// The texture of that name in the interface atlas.
inline const Texture& hudTexture(std::string_view name) { return TextureManager.hudTextureAtlas.getTexture(name); }

// An image of the interface atlas, placed by its top left corner.
class HudImage : public Image {
 public:
  explicit HudImage(std::string_view picture, double left = 0, double top = 0)
      : Image(hudTexture(picture), left, top) {}
};

}  // namespace vormelind
