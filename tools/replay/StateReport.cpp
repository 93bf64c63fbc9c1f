#include "replay/StateReport.h"

#include <utility>

namespace vormelind {
namespace {

using Json = nlohmann::ordered_json;

Json nullIfEmpty(std::string_view text) { return text.empty() ? Json() : Json(text); }

}  // namespace

Json reportState(Replay& replay) {
  return {
      {"frame", replay.frame()},
      {"screen", replay.screen()},
      {"music", nullIfEmpty(replay.speaker.music)},
      {"sounds", std::exchange(replay.speaker.effects, {})},
  };
}

}  // namespace vormelind
