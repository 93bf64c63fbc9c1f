// The pictures of the play field by name.
#pragma once

#include <array>

#include "services/TextureManager.h"
#include "services/Utils.h"

namespace vormelind {

inline const Texture& fieldTexture(std::string_view name) { return TextureManager.sTextureAtlas.getTexture(name); }
inline std::span<const Texture> fieldTextures(std::string_view prefix) {
  return TextureManager.sTextureAtlas.getTextures(prefix);
}

// Of a picture that each chapter has in its own look, the current chapter's.
inline const Texture& chapterTexture(const std::array<std::string_view, CHAPTER_COUNT>& names) {
  return fieldTexture(names[Utils.Chapter() - 1]);
}

}  // namespace vormelind
