#include "states/LevelResults.h"

#include <array>
#include <bit>

#include "services/Clients.h"
#include "services/SaveManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr int SKIPPED_STEPS = 99;

struct PopsicleGoal {
  int popsicles;
  std::string_view achievement;
};
constexpr std::array<PopsicleGoal, 2> POPSICLE_GOALS{{
    {25, BuildSettings::ACHIEVEMENT_POPSICLES_25},
    {50, BuildSettings::ACHIEVEMENT_POPSICLES_50},
}};

int& savedSteps() { return SaveManager.LocalData.levelSteps[Utils.CurrentLevel - 1]; }

void unlockAchievement(std::string_view achievement) {
  if (Clients.gameServices->isAvailable()) Clients.gameServices->unlockAchievement(achievement);
}

// A chapter has a score once its last level has been passed.
void submitScore() {
  const int steps = SaveManager.getStepsAmount(Utils.Chapter());
  if (steps < 0 || !Clients.gameServices->isAvailable()) return;
  Clients.gameServices->submitScore(GameServicesClient::LEADERBOARDS[Utils.Chapter() - 1], steps);
}

// Opens what follows the current level. Returns whether that ends its chapter for the first time.
bool passLevel() {
  const int chapter = chapterOf(Utils.CurrentLevel);
  bool& isPassed = SaveManager.LocalData.levelUnlocked[Utils.CurrentLevel];
  const bool isFirstTime = !isPassed;
  isPassed = true;
  Utils.UnlockCurrentLevelTutorial();

  Utils.ChapterCompleted = Utils.CurrentLevel == lastLevelOf(chapter);
  if (!Utils.ChapterCompleted) return false;
  unlockAchievement(GameServicesClient::ACHIEVEMENTS[chapter - 1]);
  Utils.UnlockFirstTime = isFirstTime && chapter < CHAPTER_COUNT;
  if (isFirstTime) Utils.ChapterToUnlock = chapter + 1;
  return isFirstTime;
}

// A popsicle pays only the first time that it is brought to the exit.
void keepPopsicles() {
  SaveData& data = SaveManager.LocalData;
  int& owned = data.levelPopsicles[Utils.CurrentLevel - 1];
  const int gained = std::popcount(static_cast<unsigned>(Utils.PlayerPopsicles & ~owned));
  owned = Utils.PlayerPopsicles;
  data.popsiclesCollected += gained;
  data.totalPopsicles += gained;

  for (const auto& [popsicles, achievement] : POPSICLE_GOALS) {
    if (data.popsiclesCollected >= popsicles) unlockAchievement(achievement);
  }
}

}  // namespace

WinNews recordWin() {
  WinNews news;
  news.endsChapterForFirstTime = passLevel();
  keepPopsicles();
  news.isNewRecord = savedSteps() == SaveData::NEVER_FINISHED || Utils.PlayerSteps < savedSteps();
  if (news.isNewRecord) savedSteps() = Utils.PlayerSteps;
  SaveManager.Save();
  submitScore();
  return news;
}

// This one write holds the price too, so the file never has the charge without the level that it bought.
void recordSkip() {
  passLevel();
  savedSteps() = SKIPPED_STEPS;
  SaveManager.Save();
  submitScore();
}

void increaseChapter() {
  Utils.CurrentChapter = std::min(Utils.CurrentChapter + 1, CHAPTER_COUNT);
  SaveManager.LocalData.lastChapter = Utils.CurrentChapter;
  SaveManager.Save();
}

}  // namespace vormelind
