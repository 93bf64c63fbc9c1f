/*
 * Scrolls a fixed list of credits through a framed window, a little each frame, and lets a finger
 * drag it. The constructor fills one layer with text fields and clips it to the window; from then
 * on yPos_ holds the scroll position. update() and onClick() both change yPos_, but only update()
 * hands it on to the layer, so a drag or a reset() shows at the next update.
 */
#include "interfaces/panels/CreditsPanel.h"

#include "BuildSettings.h"
#include "display/TextField.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

// The list shows in the frame less this much a side. The frame's rim is a pixel wider, so a line that is leaving
// brushes its inner row; that is how the credits have always been cut, and it is kept.
constexpr double WINDOW_INSET = 2;
constexpr double START_SHARE = 0.75;  // Of the panel's height.
// Taken from the velocity before friction, so the drift settles where v = (v - 0.125) * 0.8, which
// is half a unit upward a frame.
constexpr double PULL = 0.125;
constexpr double FRICTION = 0.8;
// The last line stands at 360 in a field 32 high, so at -400 that field ends at -8, above the
// panel. A longer list needs lower limits here and in BACK_AT_TOP.
constexpr double GONE_AT_TOP = -400;
// Twenty units short of GONE_AT_TOP, so that a list dragged out at the bottom does not wrap
// straight back.
constexpr double BACK_AT_TOP = -380;
constexpr double LINE_FIELD_HEIGHT = 32;

enum class Style {
  Title,
  Heading,  // Its text is a key of the string table.
  Name,
};

struct Line {
  double y;
  Style style;
  std::string_view text;
};

constexpr Line LINES[] = {
    {0, Style::Title, "VORMELIND"},
    {20, Style::Name, BuildSettings::CREDITS_RIGHTS},
    {60, Style::Heading, "credits_support"},
    {70, Style::Name, BuildSettings::CREDITS_SUPPORT},
    {110, Style::Title, "TAMBLEWICK"},
    {130, Style::Name, BuildSettings::CREDITS_WEB},
    {160, Style::Heading, "credits_version"},
    {170, Style::Name, SharedSettings::VERSION_STRING},
    {200, Style::Heading, "credits_programming_and"},
    {210, Style::Heading, "credits_artwork"},
    {220, Style::Name, BuildSettings::CREDITS_PROGRAMMING},
    {250, Style::Heading, "credits_music"},
    {260, Style::Name, BuildSettings::CREDITS_MUSIC},
    {290, Style::Heading, "credits_localization"},
    {300, Style::Name, BuildSettings::CREDITS_LOCALISATION},
    {310, Style::Name, BuildSettings::CREDITS_TRANSLATOR_1},
    {320, Style::Name, BuildSettings::CREDITS_TRANSLATOR_2},
    {350, Style::Heading, "credits_thanks"},
    {360, Style::Name, BuildSettings::CREDITS_THANKS},
};

std::string_view faceOf(Style style) {
  if (style == Style::Title) return SharedSettings::GetBigFont();
  return style == Style::Heading ? SharedSettings::GetSmallFont() : SharedSettings::GetSmallFontWhite();
}

}  // namespace

CreditsPanel::CreditsPanel(const Rect& area)
    : bluePanel_(area.width, area.height),
      touches_(bluePanel_.touched.listen([this](const Touch& touch) { onClick(touch); })) {
  moveTo(area.x, area.y);
  bluePanel_.flatten();
  addChild(bluePanel_);

  const Rect window{area.x + WINDOW_INSET, area.y + WINDOW_INSET, area.width - 2 * WINDOW_INSET,
                    area.height - 2 * WINDOW_INSET};
  creditsLayer_.name = "creditsLayer";
  // Leaves touches to the blue panel underneath, which is the one onClick() listens to.
  creditsLayer_.touchable = false;
  creditsLayer_.clipTo(Transform::scaling(Utils.GFX_SCALE, Utils.GFX_SCALE).bounds(window));
  addChild(creditsLayer_);
  initStrings();
  reset();
}

void CreditsPanel::update() {
  // A held list gets no pull, but friction still wears its speed down, from -0.5 to -0.4 and then
  // -0.32.
  if (!touchedAt_) yVel_ -= PULL;
  yVel_ *= FRICTION;
  yPos_ += yVel_;
  if (yPos_ < GONE_AT_TOP) {
    yPos_ = bluePanel_.HEIGHT;
  } else if (yPos_ > bluePanel_.HEIGHT) {
    yPos_ = BACK_AT_TOP;
  }
  // yPos_ keeps the fraction, so that steps of half a unit add up.
  creditsLayer_.y = wholePart(yPos_);
}

void CreditsPanel::reset() { yPos_ = START_SHARE * bluePanel_.HEIGHT; }

void CreditsPanel::initStrings() {
  for (const Line& line : LINES) {
    const std::string_view text = line.style == Style::Heading ? StringsManager.Text(line.text) : line.text;
    creditsLayer_
        .add<TextField>(bluePanel_.WIDTH, LINE_FIELD_HEIGHT, text, faceOf(line.style), HAlign::Centre, VAlign::Top)
        .y = line.y;
  }
}

void CreditsPanel::onClick(const Touch& touch) {
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) return touchedAt_.reset();
  // The first touch only sets the mark; later ones move the list by the distance since the last,
  // turned from stage pixels into logical units.
  if (touchedAt_) yPos_ += (touch.location.y - *touchedAt_) * Utils.GFX_INV_SCALE;
  touchedAt_ = touch.location.y;
}

}  // namespace vormelind
