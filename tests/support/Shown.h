// What a player sees on the stage, and pressing it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "replay/Replay.h"

namespace vormelind {

// Everything in `root`, back to front, that is not hidden.
std::vector<const DisplayObject*> shownIn(const DisplayObject& root);

// The frontmost object of that display name that shows on the stage, or null.
const DisplayObject* findShown(std::string_view name);
// The texts that show on the stage, and the atlas names of the pictures, back to front.
std::vector<std::string> shownTexts();
std::vector<std::string> shownPictures();

// What the shown object of that name covers, and its middle, in logical pixels. They throw if none shows.
Rect boundsOf(std::string_view name);
Point middleOf(std::string_view name);
// Taps there, whatever may lie on top of it.
void press(Replay& replay, std::string_view name);

}  // namespace vormelind
