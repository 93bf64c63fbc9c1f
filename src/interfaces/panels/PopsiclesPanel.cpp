/*
 * Shows the popsicle balance and blinks its number when asked. The number changes only through
 * updateAmount(), so the owner calls that after a change. blink() merely arms the blink, and the
 * owner's calls to update() carry it out.
 */
#include "interfaces/panels/PopsiclesPanel.h"

#include <string>

#include "interfaces/HudImage.h"
#include "services/SaveManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr Size AMOUNT_FIELD{64, 24};
constexpr double AMOUNT_MARGIN = 2;
constexpr int BLINK_FRAMES = 21;
constexpr int FRAMES_PER_FLIP = 3;

}  // namespace

PopsiclesPanel::PopsiclesPanel()
    : popsiclesAmountText_(AMOUNT_FIELD.width, AMOUNT_FIELD.height, "", SharedSettings::GetBigFont(), HAlign::Left,
                           VAlign::Top) {
  touchable = false;
  const auto& icon = add<HudImage>("popsicleMenuIcon");
  popsiclesAmountText_.moveTo(icon.width() + AMOUNT_MARGIN, AMOUNT_MARGIN);
  addChild(popsiclesAmountText_);
  updateAmount();
}

void PopsiclesPanel::updateAmount() {
  const std::string digits = std::to_string(SaveManager.getPopsiclesAmount());
  // Pads to two digits: 7 becomes "07", while 12 and 123 stay as they are.
  popsiclesAmountText_.setText(digits.size() < 2 ? '0' + digits : digits);
}

void PopsiclesPanel::blink() {
  isBlinking_ = true;
  blinkCounter_ = 0;
}

void PopsiclesPanel::update() {
  if (!isBlinking_) return;
  // Tested before the flip, since 21 is a multiple of 3 too. The number flips at 3, 6 and so on to
  // 18, and is then shown for certain, even if the blink was restarted while it was hidden.
  if (++blinkCounter_ == BLINK_FRAMES) {
    isBlinking_ = false;
    popsiclesAmountText_.visible = true;
  } else if (blinkCounter_ % FRAMES_PER_FLIP == 0) {
    popsiclesAmountText_.visible = !popsiclesAmountText_.visible;
  }
}

}  // namespace vormelind
