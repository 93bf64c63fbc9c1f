// The settings and counters that the whole game shares. Nothing here is saved.
#pragma once

#include <array>
#include <string_view>

#include "utils/Geometry.h"

namespace vormelind {

class Container;
class Stage;

inline constexpr int CHAPTER_COUNT = 3;
inline constexpr int LEVELS_PER_CHAPTER = 20;
inline constexpr int LEVEL_COUNT = CHAPTER_COUNT * LEVELS_PER_CHAPTER;

// Levels and chapters are both numbered from 1.
constexpr int chapterOf(int level) { return (level - 1) / LEVELS_PER_CHAPTER + 1; }
constexpr int firstLevelOf(int chapter) { return (chapter - 1) * LEVELS_PER_CHAPTER + 1; }
constexpr int lastLevelOf(int chapter) { return chapter * LEVELS_PER_CHAPTER; }

struct SharedSettings {
  // The screen. All layout is in logical pixels.
  static constexpr int WIDE_WIDTH = 284;
  static constexpr int NARROW_WIDTH = 240;
  static constexpr int LOGICAL_HEIGHT = 160;
  static constexpr int TILE_WIDTH = 32;
  static constexpr int TILE_HEIGHT = 24;
  double GFX_SCALE = 1;  // Device pixels per logical pixel.
  double GFX_INV_SCALE = 1;
  bool IS_16_9 = false;
  int SCREEN_WIDTH = 320;  // The stage, in device pixels.
  int SCREEN_HEIGHT = 240;

  // The display layers, borrowed from their owners: Main, Game, the level, and the level's background.
  Stage* rootStage = nullptr;
  Container* rootMovie = nullptr;
  Container* gameMovie = nullptr;
  Container* backWorld = nullptr;
  Container* world = nullptr;
  Container* topWorld = nullptr;
  Container* shadows = nullptr;

  std::string_view Lang = "_en";  // Follows every key of the string table.
  static constexpr std::string_view VERSION_STRING = "1.1";

  // The attempt in play. In a popsicle mask red is 1, green 2 and blue 4.
  static constexpr int MAX_STEPS = 9999;
  int CurrentLevel = 1;
  int CurrentChapter = 1;
  // The chapter whose look, music and levels apply: any value outside 1 to 3 counts as the last chapter, which
  // keeps every table that is read by chapter within its bounds.
  int Chapter() const {
    return CurrentChapter >= 1 && CurrentChapter <= CHAPTER_COUNT ? CurrentChapter : CHAPTER_COUNT;
  }
  int PlayerSteps = 0;
  int PlayerPopsiclesToGet = 0;    // Those that the level holds.
  int PlayerPopsicles = 0;         // Those ever taken there.
  int PlayerPopsiclesDisplay = 0;  // Those taken in this attempt.

  // Requests for panels, which the level screen serves.
  bool PauseOn = false;
  bool HelpOn = false;
  bool RateOn = false;
  bool QuickHelp = false;   // The level opened its help by itself.
  bool CheckPause = false;  // The game has been in the background.

  int RateCounter = 0;       // Level starts towards the rating prompt; -1 for never.
  int AdCounter = 0;         // Level ends and restarts since the last interstitial.
  bool AD_JUST_ONCE = true;  // The menu has yet to ask for its first cross-promotion.

  bool connectJustOnceAtStart = true;  // The menu has yet to sign in to the game services by itself.
  bool isGooglePlayConnected = false;  // A sign-in has succeeded.

  // From the level screen to the menu, when a chapter ends.
  bool ChapterCompleted = false;
  bool UnlockFirstTime = false;
  int ChapterToUnlock = 0;

  bool SoundOn = true;
  bool MusicOn = true;

  // How many popsicles each level holds, level 1 first.
  static constexpr std::array<int, LEVEL_COUNT> levelPopsicles{
      1, 2, 1, 1, 1, 2, 3, 1, 2, 2, 3, 2, 1, 2, 2, 3, 2, 2, 3, 2,  // The hills.
      1, 3, 1, 2, 1, 2, 2, 1, 2, 2, 3, 1, 2, 1, 2, 1, 1, 3, 1, 1,  // The cave.
      1, 1, 1, 2, 1, 2, 2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 2, 2, 2,  // The glacier.
  };
  // The levels that have a help page, in the order of the save key `levelTutorials`.
  static constexpr std::array TUTORIAL_LEVELS{1, 4, 5, 8, 13, 16, 21, 28, 41, 44};

  // Takes the stage, and the screen's size from it.
  void Init(Stage& stage);

  // 284 or 240.
  int LogicalWidth() const { return IS_16_9 ? WIDE_WIDTH : NARROW_WIDTH; }

  bool IsTutorialLevel() const;
  // Whether this level has a help page that no longer opens by itself.
  bool IsCurrentLevelTutorialUnlocked() const;
  // Marks this level's help, if it has any, as seen. The caller saves.
  void UnlockCurrentLevelTutorial() const;

  void AddStep() { PlayerSteps = std::min(PlayerSteps + 1, MAX_STEPS); }
  void ResetGameplay() { PlayerPopsicles = PlayerPopsiclesToGet = 0; }

  // The names under which the four fonts are registered.
  static constexpr std::string_view GetBigFont() { return "Upheaval Pro"; }
  static constexpr std::string_view GetBigFontWhite() { return "Upheaval Pro White"; }
  static constexpr std::string_view GetSmallFont() { return "04b11"; }
  static constexpr std::string_view GetSmallFontWhite() { return "04b11 White"; }
};

inline SharedSettings Utils;

}  // namespace vormelind
