/*
 * Decodes a font's picture into an indexed bitmap and its XML into a map of glyphs, each a
 * rectangle of that bitmap. Registered fonts stay in one list, which is searched by face.
 */
#include "display/BitmapFont.h"

#include <list>
#include <pugixml.hpp>
#include <stdexcept>

namespace vormelind {
namespace {

// A list, since its elements never move: glyphs point at their font's own bitmap, and Named hands
// out references.
std::list<BitmapFont> registered;

}  // namespace

BitmapFont::BitmapFont(std::string_view png, std::string_view xml) : bitmap_(decodeIndexedPng(png)) {
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  const pugi::xml_node font = document.document_element();
  face_ = font.attribute("face").value();
  lineHeight_ = font.attribute("lineHeight").as_int();
  for (const pugi::xml_node entry : font) {
    // An attribute that is missing or holds no number reads as 0.
    const auto number = [&](const char* name) { return entry.attribute(name).as_int(); };
    glyphs_[number("code")] = {
        {.x = number("x"), .y = number("y"), .width = number("width"), .height = number("height"), .indexed = &bitmap_},
        number("xOffset"),
        number("yOffset"),
        number("advance")};
  }
}

void BitmapFont::Register(std::string_view png, std::string_view xml) { registered.emplace_back(png, xml); }

const BitmapFont& BitmapFont::Named(std::string_view face) {
  // Of two fonts with one face, the first registered is found.
  const auto found = std::ranges::find(registered, face, &BitmapFont::face_);
  if (found == registered.end()) throw std::out_of_range("no font named " + std::string(face));
  return *found;
}

const Glyph* BitmapFont::glyph(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? nullptr : &found->second;
}

int BitmapFont::measure(std::u32string_view text) const {
  int width = 0;
  for (const char32_t character : text) {
    // A character that the font lacks adds nothing.
    if (const Glyph* const found = glyph(character)) width += found->advance;
  }
  return width;
}

}  // namespace vormelind
