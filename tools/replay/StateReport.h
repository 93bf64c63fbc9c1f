// The game's state as a script's `state` prints it.
#pragma once

#include <nlohmann/json.hpp>

#include "replay/Replay.h"

namespace vormelind {

// Takes the sounds that the speaker has noted, so that the next report has only those played since.
nlohmann::ordered_json reportState(Replay& replay);

}  // namespace vormelind
