#include "states/MenuState.h"

#include <utility>

#include "services/SaveManager.h"
#include "services/SoundSystem.h"
#include "states/Game.h"

namespace vormelind {
namespace {

constexpr State IS_STILL_STATE{"IS_STILL_STATE"};
constexpr State IS_MOVING_STATE{"IS_MOVING_STATE"};
constexpr State IS_SNAPPING_STATE{"IS_SNAPPING_STATE"};
constexpr State IS_UNLOCKING_STATE{"IS_UNLOCKING_STATE"};
constexpr State IS_SELECTED_STATE{"IS_SELECTED_STATE"};
constexpr State IS_LOCKED_STATE{"IS_LOCKED_STATE"};

constexpr Action SELECT_ACTION{"SELECT_ACTION"};
constexpr Action LOCK_ACTION{"LOCK_ACTION"};
constexpr Action SNAP_TO_NEXT_ACTION{"SNAP_TO_NEXT_ACTION"};
constexpr Action MOVE_ACTION{"MOVE_ACTION"};
constexpr Action RELEASE_ACTION{"RELEASE_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr double DRAG_THRESHOLD = 16;  // In stage pixels.
constexpr double LEFT_EDGE = 0.15;     // As shares of the screen's width.
constexpr double RIGHT_EDGE = 0.85;
constexpr double MAX_X_VEL = 32;
constexpr int FLICK_FRAMES = 5;  // A release aims at where the strip would be after that many more.
constexpr double SNAP_SECONDS = 0.5;

constexpr int IDLE_FRAMES = 600;
constexpr int SELECTION_FRAMES = 15;
constexpr int UNLOCK_FRAME = 10;
constexpr int UNLOCKING_FRAMES = 30;

// Every snap lands on a chapter card, a remembered step to a neighbour too: never beyond the last one, nor on the
// bestiary page left of the first, which a drag may show but the strip never rests on.
int onStrip(int card) { return std::clamp(card, 0, ChapterStrip::LAST_CARD); }

}  // namespace

MenuState::MenuState()
    : strip_(container_.add<ChapterStrip>()),
      hud_(container_.add<MenuHud>()),
      clients_(container_),
      touches_(menuBackground_.backgroundContainer.touched.listen([this](const Touch& touch) { onClick(touch); })),
      chapterIndex_(SaveManager.LocalData.lastChapter - 1),
      xPos_(strip_.positionOf(chapterIndex_)) {
  strip_.x = roundHalfUp(xPos_);
  initStateMachine();

  onPress(hud_.optionsButton, [this] {
    stateMachine_.setState(IS_LOCKED_STATE);
    leave(OPTIONS);
  });
  onPress(hud_.scoresButton, MenuClients::showAchievements);
  onPress(hud_.googleButton, MenuClients::showLeaderboards);
  onPress(hud_.facebookButton, MenuClients::openSocialPage);
}

void MenuState::enterState(Game& game) { game.enterMenuState(); }

void MenuState::updateState(Game& game) {
  menuBackground_.update();
  clients_.update();
  strip_.visible = hud_.visible = !clients_.showsPage();
  hud_.update(xPos_ > 0);
  updateCarousel();
  // A card sorts its papers in every update, so only the one in view is given any.
  strip_.card(onStrip(std::abs(strip_.nearestTo(xPos_)))).update();
  if (selectionMade_ && ++selectionCounter_ == SELECTION_FRAMES) leave(CHAPTER);
  game.updateMenuState();
}

void MenuState::initStateMachine() {
  stateMachine_.setRule(IS_STILL_STATE, SELECT_ACTION, IS_SELECTED_STATE);
  stateMachine_.setRule(IS_STILL_STATE, LOCK_ACTION, IS_LOCKED_STATE);
  stateMachine_.setRule(IS_STILL_STATE, SNAP_TO_NEXT_ACTION, IS_SNAPPING_STATE);
  stateMachine_.setRule(IS_STILL_STATE, MOVE_ACTION, IS_MOVING_STATE);
  stateMachine_.setRule(IS_MOVING_STATE, RELEASE_ACTION, IS_SNAPPING_STATE);
  stateMachine_.setRule(IS_UNLOCKING_STATE, END_ACTION, IS_STILL_STATE);
  stateMachine_.setRule(IS_SNAPPING_STATE, END_ACTION, IS_STILL_STATE);
  stateMachine_.setRule(IS_SNAPPING_STATE, SELECT_ACTION, IS_SELECTED_STATE);

  stateMachine_.setFunctionToState(IS_STILL_STATE, [this] { idleCounter_ = 0; });
  stateMachine_.setFunctionToState(IS_MOVING_STATE, [this] { oldTouchXPos_ = newTouchXPos_; });
  stateMachine_.setFunctionToState(IS_SNAPPING_STATE, [this] { snappingAnimation(); });
  stateMachine_.setFunctionToState(IS_LOCKED_STATE, [this] { leave(TITLE); });

  stateMachine_.setState(std::exchange(Utils.UnlockFirstTime, false) ? IS_UNLOCKING_STATE : IS_STILL_STATE);
}

// The fade shields the buttons from new touches, but not from a finger that was already down.
void MenuState::onPress(Button& button, std::function<void()> action) {
  button.onTriggered = [this, action = std::move(action)] {
    if (isLeaving()) return;
    SoundSystem.PlaySound("selectGo");
    action();
  };
}

void MenuState::onClick(const Touch& touch) {
  newTouchXPos_ = touch.location.x;
  switch (touch.phase) {
    case TouchPhase::Began:
      originalTouchXPos_ = newTouchXPos_;
      hasMoved_ = false;
      break;
    case TouchPhase::Moved:
      if (std::abs(newTouchXPos_ - originalTouchXPos_) <= DRAG_THRESHOLD) break;
      hasMoved_ = true;
      stateMachine_.performAction(MOVE_ACTION);
      break;
    case TouchPhase::Ended: hasMoved_ ? stateMachine_.performAction(RELEASE_ACTION) : onTap(); break;
    case TouchPhase::Cancelled:
      xVel_ = 0;
      stateMachine_.performAction(RELEASE_ACTION);
      break;
  }
}

void MenuState::onTap() {
  if (newTouchXPos_ <= LEFT_EDGE * Utils.SCREEN_WIDTH) return gotoNext(-1);
  if (newTouchXPos_ >= RIGHT_EDGE * Utils.SCREEN_WIDTH) return gotoNext(1);
  select();
}

// A step that the strip is too busy to take is remembered for its next snap.
void MenuState::gotoNext(int side) {
  tappedSide_ = side;
  if (onStrip(chapterIndex_ + side) == chapterIndex_) return;
  forceSnapNext_ = true;
  stateMachine_.performAction(SNAP_TO_NEXT_ACTION);
}

void MenuState::select() {
  Papercraft& card = strip_.card(chapterIndex_);
  if (card.IS_LOCKED || isLeaving()) return;
  SaveManager.LocalData.lastChapter = Utils.CurrentChapter = chapterIndex_ + 1;
  SaveManager.Save();
  SoundSystem.PlaySound("confirmShort");
  selectionMade_ = true;
  card.spin();
  stateMachine_.performAction(SELECT_ACTION);
}

void MenuState::snappingAnimation() {
  if (std::exchange(forceSnapNext_, false)) {
    chapterIndex_ = onStrip(chapterIndex_ + tappedSide_);
    SoundSystem.PlaySound("swap");
  } else {
    const int target = onStrip(strip_.nearestTo(xPos_ + FLICK_FRAMES * xVel_));
    SoundSystem.PlaySound(target == chapterIndex_ ? "blip" : "swapQuick");
    chapterIndex_ = target;
  }
  papercraftsTween_.start(strip_, {.seconds = SNAP_SECONDS,
                                   .easing = Easing::CubicOut,
                                   .x = strip_.positionOf(chapterIndex_),
                                   .wholePixels = true,
                                   .onComplete = [this] { snapTweenComplete(); }});
}

void MenuState::snapTweenComplete() {
  xPos_ = strip_.x;
  stateMachine_.performAction(END_ACTION);
}

void MenuState::updateCarousel() {
  const State state = stateMachine_.currentState;
  if (state == IS_STILL_STATE) {
    // Whoever reads a page is not idle.
    if (!clients_.showsPage() && ++idleCounter_ >= IDLE_FRAMES) stateMachine_.performAction(LOCK_ACTION);
  } else if (state == IS_MOVING_STATE) {
    followFinger();
  } else if (state == IS_SNAPPING_STATE) {
    xPos_ = strip_.x;
  } else if (state == IS_UNLOCKING_STATE) {
    updateUnlocking();
  }
}

// Stage pixels count as logical ones here, so that the strip outruns the finger and a short swipe turns a card.
void MenuState::followFinger() {
  xVel_ = std::clamp(newTouchXPos_ - oldTouchXPos_, -MAX_X_VEL, MAX_X_VEL);
  oldTouchXPos_ = newTouchXPos_;
  xPos_ = std::clamp(xPos_ + xVel_, strip_.positionOf(ChapterStrip::LAST_CARD + 1), strip_.positionOf(-1));
  strip_.x = roundHalfUp(xPos_);
}

void MenuState::updateUnlocking() {
  if (++unlockCounter_ == UNLOCK_FRAME) {
    strip_.card(chapterIndex_).unlock();
    strip_.card(chapterIndex_).spin();
    SoundSystem.PlaySound("stars");
  }
  if (unlockCounter_ > UNLOCKING_FRAMES) stateMachine_.performAction(END_ACTION);
}

}  // namespace vormelind
