// What a level that is won or skipped leaves behind: in the save file, for the menu, and with the game services.
#pragma once

namespace vormelind {

// What was special about a win.
struct WinNews {
  bool isNewRecord = false;
  bool endsChapterForFirstTime = false;
};

// Each records the current level as passed, saves, and sends the achievements and the chapter's score that are due.
// A win keeps this attempt's popsicles and steps; a skip keeps no popsicles and counts as 99 steps.
WinNews recordWin();
void recordSkip();

// Makes the next chapter, if there is one, the current one, and saves that.
void increaseChapter();

}  // namespace vormelind
