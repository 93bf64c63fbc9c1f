/*
 * Builds the JSON that shows one moment of the game: first what the replay knows on any screen,
 * then, only while a level is in play, its counters, grid, hero and enemies. Text that may be
 * missing goes in as null, not as an empty string. The keys keep the order in which they are
 * written here.
 */
#include "replay/StateReport.h"

#include <utility>

#include "states/LevelState.h"

namespace vormelind {
namespace {

using Json = nlohmann::ordered_json;

Json nullIfEmpty(std::string_view text) { return text.empty() ? Json() : Json(text); }

Json reportCreature(const Entity& creature) {
  return {
      {"x", creature.xPos},
      {"y", creature.yPos},
      {"direction", creature.DIRECTION},
      {"state", creature.stateMachine.currentState.name()},
  };
}

Json reportEnemies(const Level& level) {
  // In the order of EnemyKind.
  constexpr std::string_view KINDS[] = {"yellowSlime", "wildBoar",   "blueLivingRock", "brownLivingRock",
                                        "mole",        "fireLizard", "purpleSquid",    "iceLizard"};
  Json enemies = Json::array();
  for (std::size_t slot = 0; slot < level.enemiesManager.enemies.size(); ++slot) {
    // The slot ties an enemy to its entry in levelEnemies. Empty slots are left out, so a place in
    // the report is not a slot number.
    if (const auto& enemy = level.enemiesManager.enemies[slot]) {
      enemies.push_back({{"kind", KINDS[level.scriptsManager.levelEnemies[slot].type]}});
      enemies.back().update(reportCreature(*enemy));
    }
  }
  return enemies;
}

Json reportGrid(const LevelData& grid) {
  // Starts as null and becomes an array of arrays through the indexing and push_back below.
  Json rows;
  for (int row = 0; row < grid.T_HEIGHT; ++row) {
    for (int column = 0; column < grid.T_WIDTH; ++column) rows[row].push_back(grid.getTileValueAt({column, row}));
  }
  return rows;
}

Json reportLevel(const Level& level) {
  return {
      {"level", Utils.CurrentLevel},
      {"steps", Utils.PlayerSteps},
      {"popsicles", Utils.PlayerPopsiclesDisplay},
      {"outcome", nullIfEmpty(level.LEVEL_WON_FLAG   ? "won"
                              : level.GAME_OVER_FLAG ? "lost"
                                                     : "")},
      {"grid", reportGrid(level.levelData)},
      {"hero", reportCreature(level.hero)},
      {"enemies", reportEnemies(level)},
  };
}

}  // namespace

Json reportState(Replay& replay) {
  Json report{
      {"frame", replay.frame()},
      {"screen", replay.screen()},
      {"music", nullIfEmpty(replay.speaker.music)},
      {"sounds", std::exchange(replay.speaker.effects, {})},
      {"panel", nullIfEmpty(replay.panel())},
  };
  // Replay::level throws on other screens, so this asks first; there the level's keys are absent,
  // not null.
  if (replay.main.game.levelState()) report.update(reportLevel(replay.level()));
  return report;
}

}  // namespace vormelind
