// Bitmap text, wrapped and aligned in a box. It takes no touches unless it is told to.
#pragma once

#include <string>
#include <string_view>

#include "display/BitmapFont.h"
#include "display/DisplayObject.h"

namespace vormelind {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

class TextField : public DisplayObject {
 public:
  // `face` names a registered font. Lines break at '\n' and, where they must, at spaces.
  TextField(double boxWidth, double boxHeight, std::string_view text, std::string_view face,
            HAlign hAlign = HAlign::Centre, VAlign vAlign = VAlign::Centre);

  Colour colour = WHITE;  // Multiplied into the glyphs.

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  // False if a line found no room in the box, a word had to be broken, or the font lacks a character.
  bool showsAllItsText() const { return showsAll_; }
  // What the glyphs themselves cover, in the field's own coordinates.
  Rect textBounds() const;

  Rect localBounds() const override { return box_; }

 protected:
  void paintContent(const Painter& painter) const override;

 private:
  struct PlacedGlyph {
    const Texture* texture;
    Point corner;
  };

  void layOut();
  std::u32string_view takeLine(std::u32string_view& rest);
  void placeLine(std::u32string_view line, int top);

  Rect box_;
  const BitmapFont& font_;
  HAlign hAlign_;
  VAlign vAlign_;
  std::string text_;
  std::vector<PlacedGlyph> glyphs_;
  bool showsAll_ = true;
};

}  // namespace vormelind
