// An image with a released and a pressed look, which fires when a touch that began on it is lifted on it.
#pragma once

#include <functional>

#include "display/Image.h"

namespace vormelind {

class Button : public Image {
 public:
  Button(const Texture& released, const Texture& pressed);

  // May destroy the button.
  std::function<void()> onTriggered;

  // Gives it another pair of looks, as a switch needs.
  void setStates(const Texture& released, const Texture& pressed);
  bool isPressed() const { return isPressed_; }

 private:
  void follow(const Touch& touch);
  void showPressed(bool pressed);

  const Texture* released_;
  const Texture* pressed_;
  bool isPressed_ = false;
  Subscription touches_;
};

}  // namespace vormelind
