// One level in play. It owns everything in it, whose parts reach each other through it, and runs them frame by frame.
#pragma once

#include "entities/Hero.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/particles/ParticlesManager.h"
#include "interfaces/SoundHud.h"
#include "levels/LevelData.h"
#include "levels/LevelLayers.h"
#include "levels/ScreenCamera.h"
#include "levels/backgrounds/BackgroundsManager.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/collisions/CollisionsManager.h"
#include "levels/items/ItemsManager.h"
#include "levels/layout/Layout.h"
#include "levels/layout/ScriptsManager.h"
#include "levels/movements/MovementsManager.h"

namespace vormelind {

class Level {
  // Comes first, since the blocks and items count their popsicles as they are built.
  struct FreshCounters {
    FreshCounters();
  } freshCounters_;
  LevelLayers layers_;

 public:
  static constexpr State IS_INTRO_STATE{"IS_INTRO_STATE"};
  static constexpr State IS_PLAYING_STATE{"IS_PLAYING_STATE"};
  static constexpr State IS_LEVEL_END_STATE{"IS_LEVEL_END_STATE"};
  static constexpr int INTRO_FRAMES = 45;

  // An attempt at Utils.CurrentLevel, on that layout. Only one level may live at a time.
  explicit Level(const Layout& levelMap);
  virtual ~Level() = default;

  bool FREEZE_FLAG = false;        // A panel holds the level.
  bool FREEZE_LEVEL_FLAG = false;  // A short freeze is running.
  bool LEVEL_WON_FLAG = false;
  bool GAME_OVER_FLAG = false;
  StateMachine stateMachine;

  // Built in this order, so each may use those above it from its constructor on.
  const ScriptsManager scriptsManager;
  LevelData levelData;
  BackgroundsManager backgroundsManager;
  MovementsManager movementsManager;
  BlocksManager blocksManager;
  ItemsManager itemsManager;
  CollisionsManager collisionsManager;
  EnemiesManager enemiesManager;
  ParticlesManager particlesManager;
  Hero hero;
  ScreenCamera camera;
  SoundHud soundHud;

  // One frame.
  virtual void update();
  // Hears every touch of the stage.
  void onClick(const Touch& touch);
  // Stops listening to touches and leaves the screen. The destructor takes the parts down, last built first.
  void exitLevel();

  // For Brumo, when he has finished cheering or dying.
  void won();
  void gameOver();

  // Stops everything but the camera and impact flashes for that many frames.
  void freezeLevel(int frames = 20);
  // Holds every animation while a panel is open, and lets them go on.
  void freeze();
  void unfreeze();

  // Adds all that decides how the level will go on while no finger is down, and nothing that is only for show.
  void addTo(Fingerprint& print) const;

 protected:
  // Places every picture. Only the rails' fade, which ends a movement, has any bearing on the play.
  virtual void updateScreenPositions();

 private:
  void applyCameraSetting();
  void updateIntro();
  void playingState();
  void updateObjects();
  void end();
  void stopAllSprites(bool keepImpacts);
  void playAllSprites();

  int introFrames_ = 0;
  int freezeFramesLeft_ = 0;
  Subscription touches_;
};

// The layout of one of the game's sixty levels.
Layout loadLayout(int level);
// An attempt at Utils.CurrentLevel on that layout, with the tutorial hand if it is the first level.
std::unique_ptr<Level> makeLevel(const Layout& levelMap);

}  // namespace vormelind
