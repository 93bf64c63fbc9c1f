// Replay scripts: one command a line. docs/replays.md lists the commands.
#pragma once

#include <ostream>
#include <span>

#include "replay/Replay.h"
#include "utils/SourceText.h"

namespace vormelind {

// Plays the lines in order, and prints to `out` what `state` reports. Throws SourceError at a bad line.
void playScript(Replay& replay, std::span<const SourceLine> script, std::ostream& out);

}  // namespace vormelind
