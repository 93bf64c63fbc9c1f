// The player's progress, and its file.
#pragma once

#include <array>

#include "platform/Storage.h"

namespace vormelind {

// The keys of the save file, with the values of a first run.
struct SaveData {
  static constexpr std::size_t LEVEL_SLOTS = 101;
  static constexpr int NEVER_FINISHED = -1;

  SaveData() { levelSteps.fill(NEVER_FINISHED); }

  std::array<bool, LEVEL_SLOTS> levelUnlocked{true};  // Entry L: level L is done, so level L + 1 is open.
  std::array<int, LEVEL_SLOTS> levelSteps{};          // Entry L - 1: the record of level L.
  std::array<int, LEVEL_SLOTS> levelPopsicles{};      // Entry L - 1: the mask of those ever taken in level L.
  std::array<bool, 20> levelTutorials{};              // Which help pages no longer open by themselves.
  int rateMe = 0;                                     // -1: never ask for a rating again.
  int totalPopsicles = 0;                             // The balance that can be spent.
  int freeSkip = 0;
  int popsiclesCollected = 0;
  bool MusicOn = true;
  bool SoundOn = true;
  int lastChapter = 1;

  bool operator==(const SaveData&) const = default;
};

class SaveStore {
 public:
  static constexpr std::string_view FILE_NAME = "vormelind_1_0_0_2.json";
  static constexpr std::string_view LOCK_NAME = "vormelind_1_0_0_2.lock";  // Held by the copy of the game that runs.

  // Read and written directly. Whoever changes it calls Save.
  SaveData LocalData;

  // Loads the file, or makes it, and hands the sound switches and the rating answer to Utils.
  // An entry that makes no sense takes its first-run value, and the rest is kept.
  void Init(Storage storage);
  // Writes the file. A failure is reported on stderr, and play goes on.
  void Save() const;

  int getPopsiclesAmount() const { return LocalData.totalPopsicles; }
  // Neither goes below 0. The caller saves, together with what was bought.
  void removePopsicles(int amount);
  void removeFreeSkip(int amount);
  // The sum of a chapter's records, or -1 while it is unfinished.
  int getStepsAmount(int chapter) const;
  // Back to a first run, but for the sound switches. The caller saves.
  void ResetGame();

 private:
  Storage storage_;
};

inline SaveStore SaveManager;

}  // namespace vormelind
