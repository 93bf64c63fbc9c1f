/*
 * Keeps each record at its identifier's position in the inherited lists, loads them all on
 * construction and rewrites the whole file when one changes.
 */
#include "services/LocalGameServices.h"

#include <algorithm>
#include <utility>

#include "services/JsonReader.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr const char* ACHIEVEMENTS_KEY = "achievements";
constexpr const char* SCORES_KEY = "scores";

// An unknown identifier gives the list's size, one past the end, at which the callers' at() throws
// std::out_of_range.
std::size_t indexOf(const auto& identifiers, std::string_view identifier) {
  return std::ranges::find(identifiers, identifier) - identifiers.begin();
}

}  // namespace

LocalGameServices::LocalGameServices(Storage storage) : storage_(std::move(storage)) {
  const JsonReader file(storage_, FILE_NAME);
  file.read(ACHIEVEMENTS_KEY, records_.achievements);
  // A stored NO_SCORE lies below this range and is skipped, which leaves the same -1 in place.
  file.read(SCORES_KEY, records_.scores, {0, LEVELS_PER_CHAPTER * SharedSettings::MAX_STEPS});
}

void LocalGameServices::unlockAchievement(std::string_view achievement) {
  if (!std::exchange(records_.achievements.at(indexOf(ACHIEVEMENTS, achievement)), true)) save();
}

void LocalGameServices::submitScore(std::string_view leaderboard, int score) {
  int& best = records_.scores.at(indexOf(LEADERBOARDS, leaderboard));
  // With a best of 40, 45 returns here and 38 is saved. NO_SCORE needs its own test, since -1 is
  // below any real score.
  if (best != NO_SCORE && best <= score) return;
  best = score;
  save();
}

void LocalGameServices::save() const {
  const nlohmann::json object{{ACHIEVEMENTS_KEY, records_.achievements}, {SCORES_KEY, records_.scores}};
  storage_.write(FILE_NAME, object.dump() + '\n');
}

}  // namespace vormelind
