/*
 * Runs one screen at a time and passes to the next behind a fade. A screen's update ends in its
 * hook here, which turns the screen's request into a fade-out and, once the picture is covered,
 * queues the next screen. update() makes that switch after the screen has returned, and the new
 * screen's enter hook can turn the same fade round. Music is handed over through
 * playMenuMusicFlag, which changeMusic sets and the menu or level screen clears.
 */
#include "states/Game.h"

#include <utility>

#include "display/Stage.h"
#include "services/Clients.h"
#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "services/StringsManager.h"
#include "services/TextureManager.h"
#include "services/Utils.h"
#include "states/IntroState.h"
#include "states/LevelSelectionState.h"
#include "states/LevelState.h"
#include "states/LogoState.h"
#include "states/MenuState.h"
#include "states/OptionsState.h"
#include "states/PurpleFadeState.h"
#include "states/SaveInUseState.h"
#include "states/SplashState.h"
#include "utils/Log.h"

namespace vormelind {
namespace {

constexpr int LOGO_FRAMES = 100;

}  // namespace

Game::Game(Stage& stage, const Device& device) : saveLock_(device.storage.lock(SaveStore::LOCK_NAME)) {
  // A second copy would write its own progress over the first's, so it keeps to a store of no files.
  Device shared = device;
  if (!saveLock_) {
    shared.storage = Storage();
    Log.Warn("Vormelind is already running on this player's save; this copy closes without saving anything.");
  }
  stage.addChild(*this);
  SaveManager.Init(shared.storage);
  TextureManager.Init();
  StringsManager.Init();
  Utils.Init(stage);
  SoundSystem.InitSounds(shared.speaker);
  // Has to precede the first changeState, because a BackdropScreen attaches its container to
  // rootMovie while it is being constructed.
  Utils.rootMovie = this;
  Clients.Init(shared);
  saveLock_ ? changeState<LogoState>() : changeState<SaveInUseState>();
}

Game::~Game() { leaveState(); }

void Game::update() {
  currentState_->updateState(*this);
  // The member is emptied before the call, so a switch runs once. The fade moves on afterwards,
  // with the new screen already in place.
  if (const auto change = std::exchange(pendingSwitch_, nullptr)) (this->*change)();
  if (currentFadeState_) currentFadeState_->updateState(*this);
  SoundSystem.Update();
}

LevelState* Game::levelState() const { return dynamic_cast<LevelState*>(currentState_.get()); }

void Game::removeFader() {
  // Lets go of the pointer alone: fadeState_ still owns the object, so a fade can call this from
  // its own update without being destroyed there.
  if (currentFadeState_) std::exchange(currentFadeState_, nullptr)->exitState(*this);
}

void Game::enterLogoState() { logoFrames_ = 0; }

void Game::updateLogoState() {
  // The count is compared before it goes up, so the fade starts on the 101st update, and the
  // equality keeps it from starting again.
  if (logoFrames_++ == LOGO_FRAMES) setFadeOut();
  if (takeCover()) switchTo<SplashState>();
}

void Game::enterSplashState() {
  setFadeIn();
  SoundSystem.PlayMusic("splash");
}

void Game::updateSplashState() {
  if (takeRequest()) changeMusic();
  if (takeCover()) switchTo<MenuState>();
}

void Game::enterMenuState() {
  setFadeIn();
  if (std::exchange(playMenuMusicFlag, false)) SoundSystem.PlayMusic("menu");
}

void Game::updateMenuState() {
  const int choice = currentState_->choice;
  const bool toIntro = choice == MenuState::CHAPTER && isTimeForIntro();
  if (takeRequest()) {
    // This sets no music flag, as the splash screen starts its track unconditionally.
    if (choice == MenuState::TITLE) SoundSystem.StopMusic();
    if (toIntro) changeMusic();
  }
  if (!takeCover()) return;
  switch (choice) {
    case MenuState::TITLE: return switchTo<SplashState>();
    case MenuState::OPTIONS: return switchTo<OptionsState>();
    default: return toIntro ? switchTo<IntroState>() : switchTo<LevelSelectionState>();
  }
}

void Game::enterLevelSelectionState() { setFadeIn(); }

void Game::updateLevelSelectionState() {
  const bool toLevel = currentState_->choice == LevelSelectionState::LEVEL;
  if (takeRequest() && toLevel) changeMusic();
  if (!takeCover()) return;
  if (!toLevel) return switchTo<MenuState>();
  // Choosing level 21 plays its chapter's comic again, while level 22 goes straight to play.
  const bool opensChapter = Utils.CurrentLevel == firstLevelOf(chapterOf(Utils.CurrentLevel));
  opensChapter ? switchTo<IntroState>() : switchTo<LevelState>();
}

void Game::enterOptionsState() { setFadeIn(); }

void Game::updateOptionsState() {
  takeRequest();
  if (takeCover()) switchTo<MenuState>();
}

void Game::enterIntroState() {
  setFadeIn();
  SoundSystem.PlayMusic("intro");
}

void Game::updateIntroState() {
  if (takeRequest()) changeMusic();
  if (takeCover()) switchTo<LevelState>();
}

void Game::enterLevelState() {
  if (std::exchange(playMenuMusicFlag, false)) SoundSystem.PlayMusic("level" + std::to_string(Utils.Chapter()));
  setFadeIn();
}

void Game::updateLevelState() {
  const LevelState& screen = *levelState();
  const bool toMenu = screen.choice == LevelState::MENU;
  // levelEnd stays set, so without justOnce_ the fade would start afresh in each frame and not get
  // on.
  if (screen.levelEnd && !std::exchange(justOnce_, true)) {
    // A game over has replaced the level's track, so even another level must start it anew.
    if (toMenu || screen.isGameOver()) changeMusic();
    setFadeOut();
  }
  if (!takeCover()) return;
  justOnce_ = false;
  if (screen.choice == LevelState::REPEAT) Utils.ResetGameplay();
  toMenu ? switchTo<MenuState>() : switchTo<LevelState>();
}

void Game::leaveState() {
  if (currentState_) currentState_->exitState(*this);
  currentState_.reset();
}

bool Game::takeRequest() {
  if (!std::exchange(currentState_->GET_OUT_FLAG, false)) return false;
  setFadeOut();
  return true;
}

bool Game::takeCover() { return std::exchange(FADE_OUT_FLAG, false); }

void Game::setFadeOut() {
  removeFader();
  fadingOut = true;
  fadeState_ = std::make_unique<PurpleFadeState>();
  currentFadeState_ = fadeState_.get();
  currentFadeState_->enterState(*this);
}

void Game::setFadeIn() {
  fadingOut = false;
  // The fade that covered the picture is entered again, now in the other direction. With none
  // running there is nothing to lift.
  if (currentFadeState_) currentFadeState_->enterState(*this);
}

void Game::changeMusic() {
  SoundSystem.StopMusic();
  playMenuMusicFlag = true;
}

// levelUnlocked counts from 0, so this entry is the chapter's second level: for chapter 2, entry
// 21 stands for level 22, which passing level 21 opens. Until then the menu leads to the comic.
bool Game::isTimeForIntro() { return !SaveManager.LocalData.levelUnlocked[firstLevelOf(Utils.Chapter())]; }

}  // namespace vormelind
