#include "levels/Level.h"

#include <utility>

#include "display/Stage.h"
#include "levels/CameraSetting.h"
#include "levels/Level1.h"
#include "platform/Assets.h"
#include "services/Clients.h"
#include "services/SaveManager.h"

namespace vormelind {
namespace {

constexpr Action LEVEL_START_ACTION{"LEVEL_START_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr int STARTS_PER_RATING_PROMPT = 10;
constexpr int ENDS_PER_INTERSTITIAL = 4;

// A level opens with its help if that has not been seen. Any other start counts towards the rating prompt.
void requestOpeningPanel() {
  if (Utils.IsTutorialLevel() && !Utils.IsCurrentLevelTutorialUnlocked()) {
    Utils.HelpOn = Utils.QuickHelp = true;
  } else if (Utils.RateCounter >= 0 && ++Utils.RateCounter >= STARTS_PER_RATING_PROMPT) {
    Utils.RateOn = true;
  }
}

void popup_ads() {
  if (++Utils.AdCounter < ENDS_PER_INTERSTITIAL) return;
  Utils.AdCounter = 0;
  Clients.interstitials->showInterstitial();
}

}  // namespace

Level::FreshCounters::FreshCounters() {
  Utils.CheckPause = false;
  Utils.PlayerPopsicles = SaveManager.LocalData.levelPopsicles[Utils.CurrentLevel - 1];
  Utils.PlayerPopsiclesToGet = Utils.PlayerPopsiclesDisplay = Utils.PlayerSteps = 0;
}

Level::Level(const Layout& levelMap)
    : scriptsManager(levelMap.markers, Utils.IS_16_9),
      levelData(scriptsManager.levelSize),
      backgroundsManager(levelData),
      movementsManager(*this),
      blocksManager(*this),
      itemsManager(*this),
      collisionsManager(*this),
      enemiesManager(*this),
      particlesManager(*Utils.topWorld),
      hero(*this, scriptsManager.initialXPos, scriptsManager.initialYPos, scriptsManager.initialDirection),
      camera(*this),
      soundHud(FREEZE_FLAG),
      touches_(Utils.rootStage->touched.listen([this](const Touch& touch) { onClick(touch); })) {
  stateMachine.setRule(IS_INTRO_STATE, LEVEL_START_ACTION, IS_PLAYING_STATE);
  stateMachine.setRule(IS_PLAYING_STATE, END_ACTION, IS_LEVEL_END_STATE);
  stateMachine.setFunctionToState(IS_PLAYING_STATE, [this] { playingState(); });
  stateMachine.setState(IS_INTRO_STATE);

  for (const auto& block : blocksManager.blocks) block->markGrid();
  collisionsManager.postInit();
  movementsManager.makeRoom();

  soundHud.showPause();
  soundHud.enablePause();
  if (Utils.IsTutorialLevel()) soundHud.showHelp();
  applyCameraSetting();

  // A level is drawn once before its first update, under a fade or a panel.
  camera.update();
  Level::updateScreenPositions();
}

void Level::applyCameraSetting() {
  switch (cameraSettingOf(Utils.CurrentLevel, Utils.IS_16_9)) {
    case CameraSetting::Rests: break;
    case CameraSetting::RestsCentred: camera.originalYPos -= ScreenCamera::REST_LIFT; break;
    case CameraSetting::FollowsHero: camera.stateMachine.performAction(ScreenCamera::FOLLOW_HERO_ACTION); break;
  }
}

void Level::exitLevel() {
  touches_ = {};
  layers_.leaveScreen();
}

void Level::onClick(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began: movementsManager.touchBegan(touch.location); break;
    case TouchPhase::Moved: movementsManager.touchMoved(touch.location); break;
    case TouchPhase::Ended: movementsManager.touchEnded(); break;
    case TouchPhase::Cancelled: movementsManager.touchCancelled(); break;
  }
}

void Level::update() {
  // Once Brumo has reached the exit (or met his end) a pause would only stand between him and the outcome, and
  // quitting from it would lose a win; the pause button is dead by then, and a return from the background is too.
  const bool wasInBackground = std::exchange(Utils.CheckPause, false);
  if (wasInBackground && !FREEZE_FLAG && !GAME_OVER_FLAG && !LEVEL_WON_FLAG && !hero.hasEndedLevel()) {
    Utils.PauseOn = true;
  }
  if (stateMachine.currentState == IS_INTRO_STATE) updateIntro();

  if (!FREEZE_LEVEL_FLAG) {
    updateObjects();
  } else if (--freezeFramesLeft_ <= 0) {
    FREEZE_LEVEL_FLAG = false;
    playAllSprites();
  }
  camera.update();
  updateScreenPositions();
}

void Level::updateIntro() {
  ++introFrames_;
  if (introFrames_ == 1) requestOpeningPanel();
  if (introFrames_ == INTRO_FRAMES) stateMachine.performAction(LEVEL_START_ACTION);
}

void Level::playingState() {
  hero.levelStart();
  for (const auto& enemy : enemiesManager.enemies) {
    if (enemy) enemy->levelStart();
  }
}

// Sliding relies on this order: objects follow their movement and wrap round their line in the same frame, and then
// the teleports move each one that has passed wholly through them to the line's other end.
void Level::updateObjects() {
  movementsManager.update();
  blocksManager.update();
  itemsManager.update();
  collisionsManager.update();
  enemiesManager.update();
  hero.update();
  particlesManager.update();
}

void Level::updateScreenPositions() {
  backgroundsManager.updateScreenPositions(camera);
  movementsManager.updateScreenPositions(camera);
  blocksManager.updateScreenPositions(camera);
  itemsManager.updateScreenPositions(camera);
  collisionsManager.updateScreenPositions(camera);
  enemiesManager.updateScreenPositions(camera);
  hero.updateScreenPosition(camera);
  particlesManager.updateScreenPositions(camera);
  layers_.sortWorldDisplayObjects();
}

// Brumo calls these in every update once his countdown has run out, but a level ends once: a second call would
// count the end again toward the interstitial.
void Level::won() {
  if (LEVEL_WON_FLAG || GAME_OVER_FLAG) return;
  LEVEL_WON_FLAG = true;
  end();
}

void Level::gameOver() {
  if (LEVEL_WON_FLAG || GAME_OVER_FLAG) return;
  GAME_OVER_FLAG = true;
  end();
}

void Level::end() {
  popup_ads();
  stateMachine.performAction(END_ACTION);
}

void Level::freezeLevel(int frames) {
  FREEZE_LEVEL_FLAG = true;
  freezeFramesLeft_ = frames;
  stopAllSprites(true);
}

void Level::freeze() {
  FREEZE_FLAG = true;
  stopAllSprites(false);
}

void Level::unfreeze() {
  FREEZE_FLAG = false;
  if (!FREEZE_LEVEL_FLAG) playAllSprites();
}

void Level::stopAllSprites(bool keepImpacts) {
  blocksManager.stopAllSprites();
  itemsManager.stopAllSprites();
  collisionsManager.stopAllSprites();
  enemiesManager.stopAllSprites();
  particlesManager.stopAllSprites(keepImpacts);
  hero.stopSprite();
}

void Level::playAllSprites() {
  blocksManager.playAllSprites();
  itemsManager.playAllSprites();
  collisionsManager.playAllSprites();
  enemiesManager.playAllSprites();
  particlesManager.playAllSprites();
  hero.playSprite();
}

void Level::addTo(Fingerprint& print) const {
  print.add(introFrames_, freezeFramesLeft_, Utils.PlayerPopsiclesDisplay, collisionsManager.DOOR_UNLOCKED);
  print.add(std::hash<std::string_view>()(
      {reinterpret_cast<const char*>(levelData.tiles().data()), levelData.tiles().size()}));
  for (const auto& movement : movementsManager.movements) movement->addTo(print);
  print.addAll(blocksManager.blocks);
  print.addAll(itemsManager.items);
  for (const KeyCollision* key : collisionsManager.switches) print.add(key->IS_PRESSED);
  for (const auto& enemy : enemiesManager.enemies) {
    print.add(enemy != nullptr);
    if (enemy) enemy->addTo(print);
  }
  hero.addTo(print);
}

Layout loadLayout(int level) {
  const std::string name = layoutAssetName(level);
  return parseLayout(name, asset(name));
}

std::unique_ptr<Level> makeLevel(const Layout& levelMap) {
  if (Utils.CurrentLevel == 1) return std::make_unique<Level1>(levelMap);
  return std::make_unique<Level>(levelMap);
}

}  // namespace vormelind
