// The chapter cards: their layouts, their turn, and what a locked one shows.
#include "interfaces/papercrafts/Papercraft.h"

#include <gmock/gmock.h>

#include <numbers>

#include "interfaces/papercrafts/CardLayout.h"
#include "support/Shown.h"
#include "support/TextCheck.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Papercraft cardOf(std::string_view layout) { return {SnowyHillsPapercraft, parseCardLayout("card.txt", layout)}; }

void play(Papercraft& card, int frames) {
  for (int frame = 0; frame < frames; ++frame) card.update();
}

// The first child of a card is the diorama and the last its question mark; these helpers rely on
// that order.
const Container& dioramaOf(const Papercraft& card) { return dynamic_cast<const Container&>(*card.children().front()); }

// What shows of the plate and the papers, back to front, each as "name x,y".
std::vector<std::string> sceneOf(const Papercraft& card) {
  std::vector<std::string> scene;
  for (const DisplayObject* object : dioramaOf(card).children()) {
    // Hidden objects are left out, so a test can tell from the list alone what a lock hides.
    if (!object->visible) continue;
    scene.push_back(dynamic_cast<const Image&>(*object).texture().name + " " + std::to_string(wholePart(object->x)) +
                    "," + std::to_string(wholePart(object->y)));
  }
  return scene;
}

bool showsTitle(const Papercraft& card) {
  return std::ranges::any_of(shownIn(card), [](const auto* object) { return dynamic_cast<const TextField*>(object); });
}

bool showsQuestionMark(const Papercraft& card) { return card.children().back()->visible; }

TEST(CardLayout, AMistakeNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Castle 0 0", "there is no cut-out called 'Castle'"},
      {"Cloud 0", "expected: KIND X Y [lift LEVEL] [offbeat]"},
      {"Cloud 0 0 up 2", "expected: KIND X Y [lift LEVEL] [offbeat]"},
      {"Boar 0 0 offbeat", "Boar cannot be offbeat"},
      {"Cloud 60 60", "this point is off the plate"},
  };
  for (const auto& [line, complaint] : cases) {
    const std::string text = "# A card.\n\n" + line;
    EXPECT_THAT([&] { parseCardLayout("card.txt", text); },
                testing::ThrowsMessage<SourceError>(testing::StrEq("card.txt:3: " + complaint)));
  }
}

TEST(Papercraft, TurnsClockwiseAndStacksFromFarToNear) {
  const Replay replay;
  // A quarter turn brings 50,0 to the near side, 21 px down the screen, and -50,0 as far up. Each
  // level of lift raises a paper by 7 px: the fire shows at 21 - 5 * 7 = -14 and the hero at 0 - 2
  // * 7 = -14. The fire is written first, yet it is drawn after the column at the same point.
  Papercraft card = cardOf("ChapterFire 50 0 lift 5\nChapterColumn 50 0\nRock1 -50 0\nHeroWave 0 0 lift 2");
  card.currentAngle = std::numbers::pi / 2 - 0.02;
  card.update();
  EXPECT_THAT(sceneOf(card),
              ElementsAre("blockShadow 0,-21", "column1Shadow 0,21", "baseShadow 0,0", "baseSnowSprite 0,0",
                          "rock1 0,-21", "heroWavePaperAnim_a 0,-14", "column1 0,21", "firePaperAnim_a 0,-14"));
}

TEST(Papercraft, LockedItShowsSilhouettesWhileItsPapersKeepTime) {
  const Replay replay;
  Papercraft card = cardOf("Mole 0 0\nMole 0 0 offbeat\nBoar 0 0\nCloud 0 0 lift 1");
  card.lock();
  play(card, 11);
  EXPECT_TRUE(card.IS_LOCKED && showsQuestionMark(card));
  EXPECT_THAT(sceneOf(card), ElementsAre("cloud1Shadow 0,-7", "baseShadow 0,0"));

  card.unlock();
  EXPECT_FALSE(card.IS_LOCKED || showsQuestionMark(card));
  const auto creatures = [&] {
    const std::vector<std::string> scene = sceneOf(card);
    // The cloud's shadow, the plate's shadow and the plate itself take the places 0 to 2.
    return std::vector{scene.at(3), scene.at(4), scene.at(5)};
  };
  EXPECT_THAT(creatures(), ElementsAre("molePaperAnim_a 0,0", "molePaperAnim_b 0,0", "boarPaperAnim_b 0,0"));
  // The eleven updates under the lock count, so this is the twelfth, in which the moles swap
  // pictures while the boar keeps its own.
  card.update();
  EXPECT_THAT(creatures(), ElementsAre("molePaperAnim_b 0,0", "molePaperAnim_a 0,0", "boarPaperAnim_b 0,0"));
}

// Eight frames: the flash in quarters, each followed by '.' if the title is hidden.
std::string flashAndBlink(Papercraft& card) {
  std::string seen;
  for (int frame = 0; frame < 8; ++frame) {
    card.update();
    // A brightness of 0.5 gives 2. The dot belongs to the digit before it, so "3." is three
    // quarters of the flash without a title.
    seen += std::to_string(roundHalfUp(4 * dioramaOf(card).brightness())) + (showsTitle(card) ? "" : ".");
  }
  return seen;
}

TEST(Papercraft, ASpinIsOneTurnIn24FramesAndOnlyTheFirstBlinks) {
  const Replay replay;
  Papercraft card = cardOf("");
  card.spin();
  EXPECT_EQ(flashAndBlink(card), "43.3.221.1.0");
  // Asked for in the middle of a turn, a spin does not start afresh: 8 + 15 + 1 = 24 updates after
  // the first call the turn ends, and the angle drops by a full circle, from 6.4409 to 0.1577.
  card.spin();
  play(card, 15);
  EXPECT_GT(card.currentAngle, 2 * std::numbers::pi);
  card.update();
  EXPECT_NEAR(card.currentAngle, 6.4409 - 2 * std::numbers::pi, 1e-4);

  card.spin();
  EXPECT_EQ(flashAndBlink(card), "43322110");
  play(card, 16);
  const double angle = card.currentAngle;
  card.fasterSpin();
  EXPECT_EQ(flashAndBlink(card), "00000000");
  // That is about 0.46 an update, against an average of some 0.26 for a full turn in 24.
  EXPECT_NEAR(card.currentAngle - angle, 3.704, 1e-9);
}

TEST(Papercraft, EveryTitleFitsItsBanner) {
  for (const ReplayOptions& options : everyLanguageAndShape()) {
    const Replay replay(options);
    for (const PapercraftKind& kind : PAPERCRAFT_KINDS) EXPECT_THAT(textFaults(Papercraft(kind)), IsEmpty());
  }
}

}  // namespace
}  // namespace vormelind
