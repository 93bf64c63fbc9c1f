/*
 * Builds the buttons from pairs of atlas pictures, and paints a label into both pictures of a pair
 * at construction. A text button goes through a temporary Label, which takes the layout of its
 * style and looks up the text. LabelledArt then draws art and label into two render textures, and
 * only after that is the Button base built from them. This is why LabelledArt has to stay the
 * first base.
 */
#include "interfaces/Buttons.h"

#include <array>
#include <string>

#include "display/TextField.h"
#include "interfaces/HudImage.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double TEXT_PRESS_DEPTH = 5;
constexpr Colour PRESSED_LABEL_COLOUR = 0x00AAFF;

const Texture& releasedTexture(std::string_view art) { return hudTexture(std::string(art) + '1'); }
const Texture& pressedTexture(std::string_view art) { return hudTexture(std::string(art) + '2'); }

struct LabelLayout {
  std::string_view art;
  std::string_view face;
  Rect field;
  VAlign align;
};

// In the order of TextButton::Style.
constexpr std::array<LabelLayout, 3> LABEL_LAYOUTS{{
    {"emptyBigButton", SharedSettings::GetBigFont(), {0, 4, 96, 36}, VAlign::Top},
    {"emptyMediumButton", SharedSettings::GetSmallFont(), {0, 11, 44, 36}, VAlign::Top},
    {"emptyMediumButton", SharedSettings::GetSmallFont(), {0, 1, 44, 29}, VAlign::Centre},
}};

}  // namespace

HudButton::HudButton(std::string_view displayName, std::string_view art, double left, double top)
    : Button(releasedTexture(art), pressedTexture(art)) {
  name = displayName;
  moveTo(left, top);
}

void HudButton::setArt(std::string_view art) { setStates(releasedTexture(art), pressedTexture(art)); }

LabelledArt::LabelledArt(std::string_view art, const DisplayObject& label, double pressDepth)
    : releasedArt(releasedTexture(art).width, releasedTexture(art).height),
      pressedArt(pressedTexture(art).width, pressedTexture(art).height) {
  releasedArt.draw(Image(releasedTexture(art)));
  releasedArt.draw(label);

  // The label goes into a list of its own first, so that the tint reaches its quads alone and not
  // the art, which is drawn beneath it.
  DrawList sunken;
  label.paint({.list = sunken, .transform = Transform::translation({0, pressDepth})});
  for (DrawQuad& quad : sunken) quad.tint = PRESSED_LABEL_COLOUR;
  pressedArt.draw(Image(pressedTexture(art)));
  pressedArt.draw(sunken);
}

LabelledButton::LabelledButton(std::string_view displayName, std::string_view art, const DisplayObject& label,
                               double pressDepth)
    : LabelledArt(art, label, pressDepth), Button(releasedArt.texture(), pressedArt.texture()) {
  name = displayName;
}

// Carries the art's name and the laid out text together into the private constructor. It is a
// temporary that lives until that constructor returns, long enough to be painted and then
// measured.
struct TextButton::Label {
  Label(const LabelLayout& layout, std::string_view key)
      : art(layout.art),
        field(layout.field.width, layout.field.height, StringsManager.Text(key), layout.face, HAlign::Centre,
              layout.align) {
    field.moveTo(layout.field.x, layout.field.y);
  }

  std::string_view art;
  TextField field;
};

TextButton::TextButton(std::string_view displayName, Style style, std::string_view key, double left, double top)
    : TextButton(displayName, Label(LABEL_LAYOUTS[static_cast<std::size_t>(style)], key)) {
  moveTo(left, top);
}

// Text can fit its field and still run off the button, so both are checked. A Medium field starts
// at 11 on a button 36 high, which leaves room for text whose bottom is at 25 or less.
TextButton::TextButton(std::string_view displayName, const Label& label)
    : LabelledButton(displayName, label.art, label.field, TEXT_PRESS_DEPTH),
      showsAll_(label.field.showsAllItsText() && label.field.y + label.field.textBounds().bottom() <= height()) {}

}  // namespace vormelind
