// Who hears a touch, and when a button fires.
#include <gtest/gtest.h>

#include "display/Button.h"
#include "display/Stage.h"

namespace vormelind {
namespace {

using enum TouchPhase;

class Touches : public testing::Test {
 protected:
  static constexpr Point ON{25, 25};
  static constexpr Point OFF{90, 90};

  Touches() {
    stage.addChild(panel);
    panel.setScale(2);
    panel.addChild(*button);
    button->moveTo(10, 10);
    button->onTriggered = [this] { ++fired; };
  }

  int play(std::initializer_list<Touch> touches) {
    fired = 0;
    for (const Touch& touch : touches) stage.handleTouch(touch);
    return fired;
  }

  Bitmap pixels{8, 8};
  Texture look{&pixels, 0, 0, 8, 8};
  Stage stage{{100, 100}, BLACK};
  Container panel;
  std::unique_ptr<Button> button = std::make_unique<Button>(look, look);
  int fired = 0;
};

TEST_F(Touches, AButtonFiresOnlyForATouchThatBeginsAndEndsOnIt) {
  EXPECT_EQ(play({{Began, ON}, {Ended, ON}}), 1);
  EXPECT_EQ(play({{Began, ON}, {Moved, OFF}, {Ended, OFF}}), 0);
  EXPECT_EQ(play({{Began, OFF}, {Moved, ON}, {Ended, ON}}), 0);
  EXPECT_EQ(play({{Began, ON}, {Cancelled, ON}, {Ended, ON}}), 0);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(Touches, WhatIsTransparentShieldsButWhatIsHiddenDoesNot) {
  Quad& wash = stage.add<Quad>(100, 100, WHITE);
  wash.alpha = 0;
  EXPECT_EQ(play({{Began, ON}, {Ended, ON}}), 0);
  wash.visible = false;
  EXPECT_EQ(play({{Began, ON}, {Ended, ON}}), 1);
  panel.clipTo({0, 0, 22, 100});
  EXPECT_EQ(play({{Began, ON}, {Ended, ON}}), 0);
}

TEST_F(Touches, ATouchMayOutliveItsTarget) {
  int heard = 0;
  const Subscription listening = stage.touched.listen([&](const Touch& /*touch*/) { ++heard; });
  play({{Began, ON}});
  button.reset();
  play({{Moved, ON}, {Ended, ON}});
  EXPECT_EQ(heard, 3);
}

TEST_F(Touches, AButtonMayDestroyItselfWhenItFires) {
  button->onTriggered = [this] { button.reset(); };
  play({{Began, ON}, {Ended, ON}});
  EXPECT_EQ(panel.numChildren(), 0);
}

}  // namespace
}  // namespace vormelind
