#include "services/SaveManager.h"

#include <limits>
#include <numeric>

#include "services/JsonReader.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

using Range = JsonReader::Range;

// Spelt as existing files spell it. Only its presence counts.
constexpr const char* CREATED_KEY = "initiliazed";

// The one list of the keys, for reading and for writing.
template <typename Data, typename Visitor>
void forEachKey(Data& data, Visitor visit) {
  constexpr Range ANY_AMOUNT{0, 1'000'000};
  constexpr Range POPSICLE_MASK{0, 7};
  visit("levelUnlocked", data.levelUnlocked, {});
  visit("levelSteps", data.levelSteps, {SaveData::NEVER_FINISHED, SharedSettings::MAX_STEPS});
  visit("levelPopsicles", data.levelPopsicles, POPSICLE_MASK);
  visit("levelTutorials", data.levelTutorials, {});
  visit("rateMe", data.rateMe, {std::numeric_limits<int>::min(), 0});  // Any answer below 0 is "never again".
  visit("totalPopsicles", data.totalPopsicles, ANY_AMOUNT);
  visit("freeSkip", data.freeSkip, ANY_AMOUNT);
  visit("popsiclesCollected", data.popsiclesCollected, ANY_AMOUNT);
  visit("MusicOn", data.MusicOn, {});
  visit("SoundOn", data.SoundOn, {});
  visit("lastChapter", data.lastChapter, {1, CHAPTER_COUNT});
}

}  // namespace

void SaveStore::Init(Storage storage) {
  storage_ = std::move(storage);
  const JsonReader file(storage_, FILE_NAME);
  LocalData = {};
  forEachKey(LocalData, [&](const char* key, auto& value, Range range) { file.read(key, value, range); });
  LocalData.levelUnlocked[0] = true;
  LocalData.rateMe = std::max(LocalData.rateMe, -1);

  Utils.MusicOn = LocalData.MusicOn;
  Utils.SoundOn = LocalData.SoundOn;
  Utils.RateCounter = LocalData.rateMe;
  // A file without the created mark is read key by key like any other, rather than started afresh: whatever
  // progress it holds is the player's, and the mark only decides whether to write the file at once.
  if (!file.has(CREATED_KEY)) Save();
}

void SaveStore::Save() const {
  nlohmann::json object{{CREATED_KEY, true}};
  forEachKey(LocalData, [&](const char* key, const auto& value, Range /*range*/) { object[key] = value; });
  storage_.write(FILE_NAME, object.dump() + '\n');
}

void SaveStore::removePopsicles(int amount) {
  LocalData.totalPopsicles = std::max(LocalData.totalPopsicles - amount, 0);
}

void SaveStore::removeFreeSkip(int amount) { LocalData.freeSkip = std::max(LocalData.freeSkip - amount, 0); }

int SaveStore::getStepsAmount(int chapter) const {
  if (!LocalData.levelUnlocked[lastLevelOf(chapter)]) return -1;
  const auto first = LocalData.levelSteps.begin() + firstLevelOf(chapter) - 1;
  return std::accumulate(first, first + LEVELS_PER_CHAPTER, 0);
}

void SaveStore::ResetGame() {
  LocalData = {};
  LocalData.MusicOn = Utils.MusicOn;
  LocalData.SoundOn = Utils.SoundOn;
  Utils.RateCounter = 0;
  Utils.CurrentChapter = 1;
}

}  // namespace vormelind
