// Every kind of enemy in one room, under swipes at random.
#include <map>
#include <set>

#include "entities/Story.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

// Brumo sleeps in a corner, where not even a boar can get at him.
constexpr std::string_view MENAGERIE = R"(
  @> #  #  #  #  #  #  #  #  #  #  #
  #  #  #  #  v  #  #  v  #  #  #  #
  #  #  y> .  I  o  w< .  m< x  #  #
  #  >  I  r  .  P  .  C  .  .  <  #
  #  #  l> .  .  fv _  I  n^ o  #  #
  #  >  .  I  *  <> P  .  g  .  <  #
  #  #  q> o  .  D  .  .  x  i^ #  #
  #  #  #  #  ^  #  #  ^  #  #  #  #
  #  #  #  #  #  #  #  #  #  #  #  #)";

struct Bout {
  std::vector<std::uint64_t> prints;  // Of the level, after each frame in which no finger was down.
  std::set<std::string_view> states;
};

std::uint64_t printOf(const Room& room) {
  Fingerprint print;
  room.level().addTo(print);
  return print.value();
}

Bout play(std::uint64_t handSeed) {
  Room room(MENAGERIE);
  RandomSource hand(handSeed);
  Bout bout;
  for (int swipe = 0; swipe < 100; ++swipe) {
    const Cell cell{3 + hand.Below(6), 2 + hand.Below(5)};
    room.slide(cell, static_cast<Direction>(DOWN + hand.Below(4)), 1 + hand.Below(3));
    for (int pause = hand.Below(30); pause > 0; --pause) {
      room.wait(1);
      bout.prints.push_back(printOf(room));
      for (const auto& enemy : room.level().enemiesManager.enemies) {
        if (enemy) bout.states.insert(enemy->stateMachine.currentState.name());
      }
    }
  }
  room.settle();
  EXPECT_THAT(room.row(5), testing::MatchesRegex("# > . . . <> . . . . < #"));
  return bout;
}

TEST(Menagerie, OutlastsRandomSwipesAndPlaysThemTheSameTwice) {
  std::set<std::string_view> states;
  for (std::uint64_t hand = 0; hand < 12; ++hand) {
    const Bout bout = play(hand);
    EXPECT_EQ(bout.prints, play(hand).prints) << hand;
    states.insert(bout.states.begin(), bout.states.end());
  }
  EXPECT_THAT(states,
              testing::IsSupersetOf({"IS_JUMPING_STATE", "IS_EMERGING_STATE", "IS_WAKING_UP_STATE", "IS_DIVE_OUT_STATE",
                                     "IS_BREATHING_STATE", "IS_STUCK_STATE", "IS_GAME_OVER_STATE"}));
}

// No finger here: a shaking camera does move the level under one, and so lets chance into a swipe.
TEST(Menagerie, ChanceIsOnlyForShow) {
  const auto printAfterAMinute = [](std::uint64_t seed) {
    Room room(MENAGERIE, {.seed = seed});
    room.wait(60 * FRAMES_PER_SECOND);
    return printOf(room);
  };
  EXPECT_EQ(printAfterAMinute(1), printAfterAMinute(2));
}

// The solver takes two moments with one fingerprint for the same.
TEST(Menagerie, AFingerprintDecidesTheNextOne) {
  for (const char* row : {"@> C C", "y> x", "m> .", "w> I .", "I l> . .", "q> o # o .", "f> I .", "i> . ."}) {
    Room room(corridor(row));
    std::map<std::uint64_t, std::uint64_t> successors;
    std::uint64_t last = 0;
    for (int frame = 0; frame < 400; ++frame) {
      room.wait(1);
      const std::uint64_t print = printOf(room);
      ASSERT_EQ(successors.try_emplace(last, print).first->second, print) << row << ", frame " << frame;
      last = print;
    }
    EXPECT_LT(successors.size(), 390) << row << " never comes back to where it was";
  }
}

}  // namespace
}  // namespace vormelind
