#include "display/TextField.h"

#include "utils/Utf8.h"

namespace vormelind {
namespace {

// Both kinds of alignment count 0, 1, 2: the halves of the spare room that come first.
template <typename Align>
double leadingRoom(Align align, double spare) {
  return spare * static_cast<int>(align) / 2;
}

}  // namespace

TextField::TextField(double boxWidth, double boxHeight, std::string_view text, std::string_view face, HAlign hAlign,
                     VAlign vAlign)
    : box_{0, 0, boxWidth, boxHeight}, font_(BitmapFont::Named(face)), hAlign_(hAlign), vAlign_(vAlign), text_(text) {
  touchable = false;
  layOut();
}

void TextField::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

Rect TextField::textBounds() const {
  Rect all;
  for (const auto& [texture, corner] : glyphs_) {
    const Rect bounds = Transform::translation(corner).bounds(texture->area());
    all = all.isEmpty() ? bounds : all.joinedWith(bounds);
  }
  return all;
}

void TextField::paintContent(const Painter& painter) const {
  for (const auto& [texture, corner] : glyphs_) {
    painter.add({texture, texture->area(), Transform::translation(corner), colour});
  }
}

void TextField::layOut() {
  glyphs_.clear();
  showsAll_ = true;

  const std::u32string characters = decodeUtf8(text_);
  const int room = std::max(wholePart(box_.height / font_.lineHeight()), 1);
  std::vector<std::u32string_view> lines;
  std::u32string_view rest = characters;
  while (!rest.empty() && std::ssize(lines) < room) lines.push_back(takeLine(rest));
  if (!rest.empty()) showsAll_ = false;

  // An odd spare row goes above, since a line has its own spacing below its letters.
  int top = roundHalfUp(leadingRoom(vAlign_, box_.height - static_cast<int>(lines.size()) * font_.lineHeight()));
  for (const std::u32string_view line : lines) {
    placeLine(line, top);
    top += font_.lineHeight();
  }
}

// Takes as many words off the front of `rest` as fit on a line, and the space or line break after them.
std::u32string_view TextField::takeLine(std::u32string_view& rest) {
  std::u32string_view line = rest.substr(0, rest.find(U'\n'));
  while (line.size() > 1 && font_.measure(line) > box_.width) {
    const std::size_t space = line.rfind(U' ');
    if (space == std::u32string_view::npos) showsAll_ = false;
    line = line.substr(0, std::min(space, line.size() - 1));
  }
  rest.remove_prefix(line.size());
  if (rest.starts_with(U' ') || rest.starts_with(U'\n')) rest.remove_prefix(1);
  return line;
}

void TextField::placeLine(std::u32string_view line, int top) {
  double pen = wholePart(leadingRoom(hAlign_, box_.width - font_.measure(line)));
  for (const char32_t character : line) {
    const Glyph* const glyph = font_.glyph(character);
    if (!glyph) {
      showsAll_ = false;
      continue;
    }
    if (glyph->texture.width > 0) {
      glyphs_.push_back({&glyph->texture, {pen + glyph->xOffset, static_cast<double>(top + glyph->yOffset)}});
    }
    pen += glyph->advance;
  }
}

}  // namespace vormelind
