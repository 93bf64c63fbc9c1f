/*
 * Packs pictures onto one sheet and records their places as XML. The width is settled first, from
 * the total area, and the height then grows by one shelf whenever a picture no longer fits beside
 * the last.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace vormelind::art {
namespace {

// A power of two that makes the atlas roughly square.
int widthFor(const std::vector<Texture>& textures) {
  std::size_t area = 0;
  unsigned widest = 1;
  for (const Texture& texture : textures) {
    area += texture.bitmap.pixels.size();
    widest = std::max<unsigned>(widest, texture.bitmap.width);
  }
  // An area of 5000 with a widest picture of 40 has a root of 70, which rounds up to 128. Counting
  // the widest one makes sure that each picture fits on an empty shelf.
  return std::bit_ceil(std::max<unsigned>(widest, std::sqrt(area)));
}

}  // namespace

Atlas pack(std::vector<Texture> textures) {
  // With the tallest first, the picture that opens a shelf sets its height and none after it is
  // taller. The stable sort keeps equal heights in the order given.
  std::ranges::stable_sort(textures, std::greater(), [](const Texture& texture) { return texture.bitmap.height; });
  Bitmap sheet(widthFor(textures), 0);
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("atlas");
  int left = sheet.width;
  int top = 0;
  for (const auto& [name, bitmap] : textures) {
    if (left + bitmap.width > sheet.width) {
      left = 0;
      top = sheet.height;
      sheet.height += bitmap.height;
      sheet.pixels.resize(sheet.width * sheet.height);
    }
    for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.at(0, y), bitmap.width, &sheet.at(left, top + y));

    pugi::xml_node entry = root.append_child("texture");
    entry.append_attribute("name") = name.c_str();
    entry.append_attribute("x") = left;
    entry.append_attribute("y") = top;
    entry.append_attribute("width") = bitmap.width;
    entry.append_attribute("height") = bitmap.height;
    left += bitmap.width;
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  return {std::move(sheet), xml.str()};
}

}  // namespace vormelind::art
