// Every picture and font of the game.
#pragma once

#include "display/TextureAtlas.h"

namespace vormelind {

class TextureLibrary {
 public:
  TextureAtlas sTextureAtlas;      // The play field.
  TextureAtlas hudTextureAtlas;    // Buttons, panels, the title and the chapter cards.
  TextureAtlas introTextureAtlas;  // The comics and the maker's logo.

  // Registers the fonts and builds the atlases. They never change, so a second call does nothing.
  void Init();

 private:
  bool isLoaded_ = false;
};

inline TextureLibrary TextureManager;

}  // namespace vormelind
