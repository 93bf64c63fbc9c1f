// The game's buttons. The `art` of one names two pictures of the interface atlas: art + "1" up, art + "2" pressed.
#pragma once

#include <string_view>

#include "display/Button.h"
#include "display/RenderTexture.h"

namespace vormelind {

// A button that is all picture.
class HudButton : public Button {
 public:
  HudButton(std::string_view displayName, std::string_view art, double left = 0, double top = 0);

  // Gives it another pair of pictures.
  void setArt(std::string_view art);
};

// The two pictures of a labelled button. They are a base of it, since they must be there before the Button is.
struct LabelledArt {
  LabelledArt(std::string_view art, const DisplayObject& label, double pressDepth);

  RenderTexture releasedArt;
  RenderTexture pressedArt;
};

// A button whose label is painted into its art once. Pressed, the label sinks with the art and turns blue.
class LabelledButton : private LabelledArt, public Button {
 public:
  // `label` stands where it is to be on the released art, and is not needed afterwards. It sinks by `pressDepth`.
  LabelledButton(std::string_view displayName, std::string_view art, const DisplayObject& label, double pressDepth);
};

// A button that says one text of the string table.
class TextButton : public LabelledButton {
 public:
  enum class Style {
    Big,       // 96 by 36, a word in the big font.
    Medium,    // 44 by 36, a word in the small font.
    TwoLines,  // 44 by 36, one or two lines in the small font.
  };

  TextButton(std::string_view displayName, Style style, std::string_view key, double left = 0, double top = 0);

  // Whether the whole label found room on the button.
  bool showsAllItsText() const { return showsAll_; }

 private:
  struct Label;

  TextButton(std::string_view displayName, const Label& label);

  bool showsAll_;
};

}  // namespace vormelind
