// The panels on their own: where things stand, and what moves in which frame.
#include <gmock/gmock.h>

#include "interfaces/Buttons.h"
#include "interfaces/panels/GameOverPanel.h"
#include "interfaces/panels/HelpPanel.h"
#include "interfaces/panels/LevelCompletePanel.h"
#include "interfaces/panels/PausePanel.h"
#include "interfaces/panels/RatePanel.h"
#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr int ENTRANCE_FRAMES = 8;

// No level drives the panel here, so time passes only through this loop: what the Scheduler has
// due comes first, then the panel's own update.
void run(LevelPanel& panel, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Scheduler.Advance();
    panel.update();
  }
}

// Eight updates bring a panel to rest. A test that counts from the first update calls popUp itself
// instead.
void open(LevelPanel& panel) {
  panel.popUp();
  run(panel, ENTRANCE_FRAMES);
}

// A mark for each of the next updates: '#' if `text` shows after it, '.' if not.
std::string blinkOf(std::string_view text, LevelPanel& panel, int frames) {
  std::string marks;
  while (std::ssize(marks) < frames) {
    run(panel, 1);
    marks += std::ranges::count(shownTexts(), text) > 0 ? '#' : '.';
  }
  return marks;
}

// A picture that can be scratched is a card whose last child, drawn in front, is the cover. The
// casts are to references, so a card built otherwise ends the test with std::bad_cast.
const Texture& coverOf(std::string_view picture) {
  const auto& card = dynamic_cast<const Container&>(*findShown(picture));
  return dynamic_cast<const Image&>(*card.children().back()).texture();
}

bool isClear(const Texture& cover) {
  return std::ranges::all_of(cover.bitmap->pixels, [](Pixel pixel) { return pixel.alpha == 0; });
}

// The first and the last update in which the brush went over the cover of `picture`; both 0 if it never did.
std::pair<int, int> strokesOn(std::string_view picture, LevelPanel& panel) {
  // Updates count from 1, which leaves 0 free to mean that no stroke came. The 200 updates outlast
  // the longest scratching expected below, which ends at 160.
  std::pair<int, int> strokes;
  panel.popUp();
  for (int update = 1; update <= 200; ++update) {
    // A stroke is noticed by a change of the cover's serial, without comparing pixels.
    const auto before = coverOf(picture).serial;
    run(panel, 1);
    if (coverOf(picture).serial != before) strokes = {strokes.first ? strokes.first : update, update};
  }
  return strokes;
}

// Each call builds and opens a panel of its own under the caller's Replay, and the Rect it returns
// outlives that panel. As the panel's type is a template argument, every instance has the same
// signature and fits the table of function pointers.
template <typename Panel>
Rect restingPlaceOf(std::string_view name) {
  Panel panel;
  open(panel);
  return boundsOf(name);
}

TEST(PanelLooks, ButtonsStandInTheirPlacesOnBothShapes) {
  const struct {
    Rect (*find)(std::string_view);
    std::string_view name;
    // Buttons at the right keep their right edge at 279 on the wide screen and at 235 on the
    // narrow one: 215 + 64, 183 + 96 and 251 + 28 all make 279. Those at the left stay where they
    // are, while Brumo's picture moves by 8.
    Rect wide, narrow;
  } cases[] = {
      {restingPlaceOf<PausePanel>, "continueButton", {215, 5, 64, 36}, {171, 5, 64, 36}},
      {restingPlaceOf<PausePanel>, "repeatButton", {215, 85, 64, 36}, {171, 85, 64, 36}},
      {restingPlaceOf<PausePanel>, "soundOnButton", {251, 125, 28, 30}, {207, 125, 28, 30}},
      {restingPlaceOf<HelpPanel>, "continueButton", {183, 119, 96, 36}, {171, 119, 64, 36}},
      {restingPlaceOf<RatePanel>, "yesButton", {183, 119, 96, 36}, {139, 119, 96, 36}},
      {restingPlaceOf<RatePanel>, "noButton", {54, 119, 44, 36}, {54, 119, 44, 36}},
      {restingPlaceOf<LevelCompletePanel>, "repeatButton", {49, 119, 36, 36}, {49, 119, 36, 36}},
      {restingPlaceOf<GameOverPanel>, "moreGamesButton", {49, 119, 36, 36}, {49, 119, 36, 36}},
      {restingPlaceOf<GameOverPanel>, "brumoGameOverSprite", {48, 45, 80, 64}, {40, 45, 80, 64}},
  };
  for (const Size size : {ReplayOptions::WIDE, ReplayOptions::NARROW}) {
    const Replay replay({.size = size});
    for (const auto& [find, name, wide, narrow] : cases) EXPECT_EQ(find(name), Utils.IS_16_9 ? wide : narrow) << name;
  }
}

TEST(PanelLooks, TheRatePromptStacksWashFrameButtonsAndTitle) {
  const Replay replay;
  const RatePanel panel;
  const auto children = panel.children();
  ASSERT_EQ(children.size(), 4U);
  EXPECT_NE(dynamic_cast<const Quad*>(children[0]), nullptr);
  EXPECT_NE(dynamic_cast<const BluePanel*>(children[1]), nullptr);
  EXPECT_EQ(dynamic_cast<const Container&>(*children[2]).numChildren(), 3);
  EXPECT_NE(dynamic_cast<const TextField*>(children[3]), nullptr);
}

TEST(PanelLooks, APressedLabelSinksAndTurnsBlue) {
  const Replay replay;
  // With a label of one pixel the sinking can be read off: its colour is at 0,0 when released, and
  // five rows lower when pressed, where 0,0 shows the bare button.
  const Quad dot(1, 1, 0x123456);
  const LabelledArt art("emptyMediumButton", dot, 5);
  EXPECT_EQ(art.releasedArt.texture().at(0, 0), Pixel::of(0x123456));
  EXPECT_EQ(art.pressedArt.texture().at(0, 0), hudTexture("emptyMediumButton2").at(0, 0));
  EXPECT_EQ(art.pressedArt.texture().at(0, 5), Pixel::of(0x00AAFF));
}

TEST(PanelLooks, ThePauseShowsTheAttemptAsItStandsAtEachOpening) {
  const Replay replay;
  // Popsicles are bits: 5 is 1 + 4, the first and the third. The 4 displayed later stands for the
  // third alone, so that one shows its plain picture while the first keeps its hidden one.
  Utils.PlayerPopsiclesToGet = Utils.PlayerPopsicles = 5;
  PausePanel panel;
  open(panel);
  EXPECT_THAT(shownTexts(), ElementsAre("STEPS", "0", "RECORD", "-", "PAUSE"));
  EXPECT_THAT(shownPictures(), IsSupersetOf({"popsicle1SmallHiddenSprite", "popsicle3SmallHiddenSprite"}));
  EXPECT_THAT(shownPictures(), Not(Contains(testing::StartsWith("popsicle2"))));

  Utils.PlayerSteps = 12;
  Utils.PlayerPopsiclesDisplay = 4;
  open(panel);
  EXPECT_THAT(shownTexts(), Contains("12"));
  EXPECT_THAT(shownPictures(), IsSupersetOf({"popsicle1SmallHiddenSprite", "popsicle3SmallSprite"}));
}

// One popsicle takes 77 updates, and the next starts 14 or 15 after it, so several are under way
// at once. Turns count only the taken ones: with 4 the third starts in update 1 instead of 30.
// With 5 the second gets no stroke and keeps its cover.
TEST(PanelLooks, TheTakenPopsiclesAreScratchedFreeInTurn) {
  const struct {
    int taken;
    std::string_view picture;
    std::pair<int, int> strokes;
  } cases[] = {
      {7, "popsicle1SmallSprite", {1, 77}},   {7, "popsicle2SmallSprite", {15, 91}},
      {7, "popsicle3SmallSprite", {30, 106}}, {4, "popsicle3SmallSprite", {1, 77}},
      {5, "popsicle2SmallSprite", {0, 0}},
  };
  const Replay replay;
  Utils.PlayerPopsiclesToGet = Utils.PlayerPopsicles = 7;
  for (const auto& [taken, picture, strokes] : cases) {
    Utils.PlayerPopsiclesDisplay = taken;
    LevelCompletePanel panel;
    EXPECT_EQ(strokesOn(picture, panel), strokes) << picture << " of " << taken;
    EXPECT_EQ(isClear(coverOf(picture)), strokes.first > 0) << picture << " of " << taken;
    EXPECT_THAT(shownPictures(), Contains(picture));
  }
}

TEST(PanelLooks, BrumoIsScratchedWhollyFree) {
  const Replay replay;
  GameOverPanel panel;
  EXPECT_EQ(strokesOn("brumoGameOverSprite", panel), std::pair(1, 160));
  EXPECT_TRUE(isClear(coverOf("brumoGameOverSprite")));
}

TEST(PanelLooks, ANewRecordBlinks) {
  const Replay replay;
  LevelCompletePanel panel;
  panel.setNewRecord();
  panel.popUp();
  // The text is hidden for 4 updates, shown for 15 and hidden for 5. The panel is not brought to
  // rest first, since that would use up the first eight marks.
  EXPECT_EQ(blinkOf("NEW RECORD!", panel, 27), "....###############.....###");
}

TEST(PanelLooks, ABalanceThatIsTooLowBlinksAndRefusesOnlyOnceMeanwhile) {
  Replay replay;
  SaveManager.LocalData.totalPopsicles = 4;
  GameOverPanel panel;
  open(panel);
  const auto pressBalloon = [&] {
    SoundSystem.InitSounds(replay.speaker);  // So that no cooldown keeps it quiet.
    press(replay, "balloonButton");
  };
  pressBalloon();
  EXPECT_EQ(blinkOf("04", panel, 20), "##...###...###...###");
  // The blink still runs after 20 updates, so this press makes no sound. One update later it is
  // over, with the number showing, and the third press is refused aloud again.
  pressBalloon();
  EXPECT_THAT(replay.speaker.effects, ElementsAre("hurt"));
  EXPECT_EQ(blinkOf("04", panel, 1), "#");
  pressBalloon();
  EXPECT_THAT(replay.speaker.effects, ElementsAre("hurt", "hurt"));
}

}  // namespace
}  // namespace vormelind
