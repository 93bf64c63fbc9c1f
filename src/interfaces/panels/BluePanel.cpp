/*
 * Puts a panel together from eight rim pictures, stretched to fit, and a plain quad for the
 * inside.
 */
#include "interfaces/panels/BluePanel.h"

#include <array>
#include <string>

#include "interfaces/HudImage.h"

namespace vormelind {
namespace {

constexpr double RIM = 8;
constexpr Colour INSIDE_COLOUR = 0x42C5FF;
constexpr Colour LINE_COLOUR = 0xF8F8F8;

}  // namespace

BluePanel::BluePanel(double panelWidth, double panelHeight) : WIDTH(panelWidth), HEIGHT(panelHeight) {
  // Both sides should be at least 16, or the inside turns negative. At exactly 16 high, as a
  // Banner is, its height is 0 and the corners meet.
  const Rect inside{RIM, RIM, WIDTH - 2 * RIM, HEIGHT - 2 * RIM};
  // Corners and edges in turn, clockwise from the top left.
  const std::array<Rect, 8> parts{{
      {0, 0, RIM, RIM},
      {RIM, 0, inside.width, RIM},
      {inside.right(), 0, RIM, RIM},
      {inside.right(), RIM, RIM, inside.height},
      {inside.right(), inside.bottom(), RIM, RIM},
      {RIM, inside.bottom(), inside.width, RIM},
      {0, inside.bottom(), RIM, RIM},
      {0, RIM, RIM, inside.height},
  }};
  int number = 0;
  for (const Rect& part : parts) {
    // The pictures are numbered from 1 in the order of the array, so reordering it would put them
    // in the wrong places.
    add<HudImage>("bluePanelPart" + std::to_string(++number), part.x, part.y).stretchTo(part.width, part.height);
  }
  add<Quad>(inside.width, inside.height, INSIDE_COLOUR).moveTo(inside.x, inside.y);
}

void BluePanel::drawLine(double left, double top, double lineWidth, double lineHeight) {
  add<Quad>(lineWidth, lineHeight, LINE_COLOUR).moveTo(left, top);
}

}  // namespace vormelind
