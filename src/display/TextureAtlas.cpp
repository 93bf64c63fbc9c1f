/*
 * Reads the list of rectangles at once but leaves the pixels until a lookup needs them. The
 * constructor sorts the textures by name, and both lookups rely on that order for their binary
 * search. release() empties the bitmap in place, so the textures' pointers to it stay good.
 */
#include "display/TextureAtlas.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>

namespace vormelind {

TextureAtlas::TextureAtlas(std::string_view png, std::string_view xml, void (*decoded)(std::string_view png))
    : png_(png), decoded_(decoded), bitmap_(std::make_unique<IndexedBitmap>()) {
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  for (const pugi::xml_node entry : document.document_element()) {
    const auto number = [&](const char* name) { return entry.attribute(name).as_int(); };
    textures_.push_back({.x = number("x"),
                         .y = number("y"),
                         .width = number("width"),
                         .height = number("height"),
                         .name = entry.attribute("name").value(),
                         .indexed = bitmap_.get()});
  }
  std::ranges::sort(textures_, {}, &Texture::name);
}

void TextureAtlas::decode() const {
  // An atlas made by default has no bitmap to fill; its empty png_ stops it here.
  if (png_.empty() || isDecoded_) return;
  *bitmap_ = decodeIndexedPng(png_);
  // Set only after decoding, so a decode that throws is tried again at the next lookup.
  isDecoded_ = true;
  if (decoded_) decoded_(png_);
}

void TextureAtlas::release() const {
  if (!std::exchange(isDecoded_, false)) return;
  *bitmap_ = IndexedBitmap();
}

const Texture& TextureAtlas::getTexture(std::string_view name) const {
  decode();
  const std::span<const Texture> rest = from(name);
  // The search may land on a later name: with only "bat" and "cat", "bar" finds "bat".
  if (rest.empty() || rest.front().name != name) throw std::out_of_range("no picture named " + std::string(name));
  return rest.front();
}

std::span<const Texture> TextureAtlas::getTextures(std::string_view prefix) const {
  decode();
  const std::span<const Texture> rest = from(prefix);
  // Names that share a prefix stand together: among a1, b1, b2, c1 the prefix "b" starts at b1 and
  // ends before c1.
  const auto end = std::ranges::find_if(rest, [&](const Texture& each) { return !each.name.starts_with(prefix); });
  if (end == rest.begin()) throw std::out_of_range("no picture begins with " + std::string(prefix));
  return {rest.begin(), end};
}

// The textures that do not sort before `name`.
std::span<const Texture> TextureAtlas::from(std::string_view name) const {
  return {std::ranges::partition_point(textures_, [&](const Texture& each) { return each.name < name; }),
          textures_.end()};
}

}  // namespace vormelind
