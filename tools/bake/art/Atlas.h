// Packs many pictures into one.
#pragma once

#include <string>
#include <vector>

#include "display/Bitmap.h"

namespace vormelind::art {

struct Texture {
  std::string name;
  Bitmap bitmap;
};

struct Atlas {
  Bitmap bitmap;
  std::string xml;  // An <atlas> with a <texture name x y width height/> for each picture.
};

// The textures side by side on shelves, the tallest first.
Atlas pack(std::vector<Texture> textures);

}  // namespace vormelind::art
