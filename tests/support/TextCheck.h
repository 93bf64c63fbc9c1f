// Finds texts that a player could not read in full.
#pragma once

#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "replay/Replay.h"

namespace vormelind {

// Every language on both screen shapes.
std::vector<ReplayOptions> everyLanguageAndShape();

// One complaint for each text in `root`, hidden ones and button labels included, that is empty, is cut off, lacks a
// glyph, or sticks out of the blue panel that it lies in.
std::vector<std::string> textFaults(const DisplayObject& root);

}  // namespace vormelind
