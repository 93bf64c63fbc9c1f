// The root of the display tree and the director of the screens: which follows which, and with what music.
#pragma once

#include <memory>
#include <optional>

#include "display/Container.h"
#include "platform/Device.h"
#include "states/IState.h"

namespace vormelind {

struct Layout;
class LevelState;
class Stage;

class Game : public Container {
 public:
  // Starts the services and enters the maker's logo. If another copy of the game holds the save, this one says so
  // and reads and writes nothing of the player's, and soon asks to close.
  Game(Stage& stage, const Device& device);
  ~Game() override;

  bool fadingOut = true;                // The direction of the fade layer.
  bool FADE_OUT_FLAG = false;           // The fade layer has covered the picture.
  bool playMenuMusicFlag = false;       // The next menu or level screen is to start its music.
  const Layout* trialLayout = nullptr;  // If set, it is played in place of every level's own.

  // One frame: the screen, the fade, the sound.
  void update();

  Screen& currentState() const { return *currentState_; }
  // The level screen, while it is the current one; otherwise null.
  LevelState* levelState() const;
  bool isFading() const { return currentFadeState_ != nullptr; }
  // Whether the game has nothing more to show, and the program should end.
  bool isClosed() const { return closed_; }
  void close() { closed_ = true; }

  // Leaves the current screen for a new one of that kind, at once. Not to be called from inside a screen.
  template <typename Next>
  void changeState() {
    leaveState();
    currentState_ = std::make_unique<Next>();
    currentState_->enterState(*this);
  }
  // For the fade layer, when it has faded away.
  void removeFader();

  // The screens' hooks.
  void enterLogoState();
  void updateLogoState();
  void enterSplashState();
  void updateSplashState();
  void enterMenuState();
  void updateMenuState();
  void enterLevelSelectionState();
  void updateLevelSelectionState();
  void enterOptionsState();
  void updateOptionsState();
  void enterIntroState();
  void updateIntroState();
  void enterLevelState();
  void updateLevelState();

 private:
  // A hook runs inside its screen, so the switch that it decides on waits until that screen's update has returned.
  template <typename Next>
  void switchTo() {
    pendingSwitch_ = &Game::changeState<Next>;
  }
  void leaveState();
  // Whether the screen has just asked to leave; if so the fade-out has now begun.
  bool takeRequest();
  // Whether the fade has just covered the picture.
  bool takeCover();
  void setFadeOut();
  void setFadeIn();
  // Fades the music out, and has the next menu or level screen start its own.
  void changeMusic();
  static bool isTimeForIntro();

  std::optional<Storage::Lock> saveLock_;  // Held while the game runs, so that a second copy keeps off the save.
  bool closed_ = false;
  std::unique_ptr<Screen> currentState_;
  std::unique_ptr<IState> fadeState_;
  IState* currentFadeState_ = nullptr;  // fadeState_ while it runs.
  void (Game::*pendingSwitch_)() = nullptr;
  int logoFrames_ = 0;
  bool justOnce_ = false;  // The level screen's end has started the fade-out already.
};

}  // namespace vormelind
