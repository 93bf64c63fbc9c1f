/*
 * Moves a panel through its phases, from away through entering and staying to exiting, and decides
 * when its buttons act. The constructor puts the title and buttons outside the screen and makes
 * the frame transparent, popUp() slides and fades everything in, and popUpComplete() opens the
 * buttons. There are two ways out: popOut() plays the exit and then raises GET_OUT_FLAG, while
 * getOut() and decide() raise it at once and lock the buttons. Presses go through takesPresses(),
 * which derived panels can narrow.
 */
#include "interfaces/panels/LevelPanel.h"

#include "interfaces/Buttons.h"
#include "services/SoundSystem.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr int SCREEN_HEIGHT = SharedSettings::LOGICAL_HEIGHT;
constexpr double TITLE_Y = 2;
constexpr double FRAME_Y = 23;
constexpr double WASH_ALPHA = 0.8;

constexpr double ENTRANCE_SECONDS = 0.25;
constexpr double EXIT_SECONDS = 0.2;
constexpr double FRAME_EXIT_SECONDS = 0.25;

// Gives the four entrance motions one length and one easing, so that they arrive together and the
// end of one can stand for all.
Motion entering(Motion motion) {
  motion.seconds = ENTRANCE_SECONDS;
  motion.easing = Easing::CubicOut;
  return motion;
}

}  // namespace

LevelPanel::Layout LevelPanel::Layout::withRow() {
  constexpr int FRAME_HEIGHT = 92;
  constexpr double TITLE_HEIGHT = 64;
  constexpr double ROW_HEIGHT = 36;
  const double screenWidth = Utils.LogicalWidth();
  return {.frame = {wholePart(screenWidth - 2 * MARGIN), FRAME_HEIGHT},
          .title = {0, TITLE_Y, screenWidth, TITLE_HEIGHT},
          .buttonsAway = {0, SCREEN_HEIGHT},
          .buttonsAtRest = {0, SCREEN_HEIGHT - ROW_HEIGHT - MARGIN}};
}

LevelPanel::Layout LevelPanel::Layout::withColumn() {
  constexpr int FRAME_HEIGHT = 132;
  constexpr double TITLE_HEIGHT = 32;
  constexpr double COLUMN_WIDTH = 64;
  const double screenWidth = Utils.LogicalWidth();
  // Three margins: left of the frame, between frame and column, and right of the column. On a
  // screen 300 wide the frame is 221 and the column rests at 231, which is 5 + 221 + 5.
  const double frameWidth = screenWidth - COLUMN_WIDTH - 3 * MARGIN;
  return {.frame = {wholePart(frameWidth), FRAME_HEIGHT},
          .title = {MARGIN + 1, TITLE_Y, frameWidth, TITLE_HEIGHT},
          .buttonsAway = {screenWidth, 0},
          .buttonsAtRest = {screenWidth - COLUMN_WIDTH - MARGIN, 0}};
}

LevelPanel::LevelPanel(std::string_view className, std::string_view titleKey, const Layout& layout)
    : bluePanel_(layout.frame.width, layout.frame.height),
      layout_(layout),
      backgroundQuad_(Utils.LogicalWidth(), SCREEN_HEIGHT, WHITE),
      title_(layout.title.width, layout.title.height, StringsManager.Text(titleKey), SharedSettings::GetBigFont(),
             HAlign::Centre, VAlign::Top) {
  name = className;
  setScale(Utils.GFX_SCALE);
  buttonsContainer_.moveTo(layout.buttonsAway.x, layout.buttonsAway.y);
  bluePanel_.moveTo(MARGIN, FRAME_Y);
  bluePanel_.alpha = 0;
  // Just above the screen, where popOut() also brings it, so a panel can slide in again from the
  // same place.
  title_.moveTo(layout.title.x, -layout.title.height);

  // Later children lie higher, so the wash has to go in first or it would cover the buttons and
  // the frame.
  addChild(backgroundQuad_);
  addChild(buttonsContainer_);
  addChild(bluePanel_);
  addChild(title_);
}

void LevelPanel::onPress(Button& button, std::string_view sound, std::function<void()> action,
                         WhileEntering whileEntering) {
  if (whileEntering == WhileEntering::Untouchable) guardedButtons_.push_back(&button);
  // The sound is kept as a view, so its text must outlive the button, as a literal does.
  button.onTriggered = [this, sound, action = std::move(action)] {
    // Asked at the moment of the press and through the virtual method, so a button that is
    // touchable during the entrance still does nothing then.
    if (!takesPresses()) return;
    SoundSystem.PlaySound(sound);
    action();
  };
}

Button& LevelPanel::addMainButton(std::string_view displayName, std::string_view wideArt, std::string_view narrowArt) {
  auto& button = buttonsContainer_.add<HudButton>(displayName, Utils.IS_16_9 ? wideArt : narrowArt);
  button.x = Utils.LogicalWidth() - MARGIN - button.width();
  return button;
}

void LevelPanel::divideFrame(double share) {
  // Half the thickness is taken off to centre the line on the share: in a frame 290 wide, 0.6
  // gives 174 and the line covers 173 to 175.
  const double left = wholePart(bluePanel_.WIDTH * share) - LINE_THICKNESS / 2;
  bluePanel_.drawLine(left, PADDING, LINE_THICKNESS, bluePanel_.HEIGHT - 2 * PADDING);
}

void LevelPanel::lockButtons() {
  // Nothing here clears this again, so a lock lasts as long as the panel.
  isLocked_ = true;
  buttonsContainer_.touchable = false;
}

void LevelPanel::popUp() {
  comeToFront();
  backgroundQuad_.alpha = 0;
  setButtonsTouchable(false);

  const Point rest = layout_.buttonsAtRest;
  washTween_.start(backgroundQuad_, entering({.alpha = WASH_ALPHA}));
  frameTween_.start(bluePanel_, entering({.alpha = 1}));
  titleTween_.start(title_, entering({.y = layout_.title.y}));
  // The buttons' motion alone ends the entrance. The call is virtual, so a derived panel's own
  // ending runs too.
  buttonsTween_.start(buttonsContainer_,
                      entering({.x = rest.x, .y = rest.y, .onComplete = [this] { popUpComplete(); }}));
}

void LevelPanel::popUpAtOnce() {
  comeToFront();
  backgroundQuad_.alpha = WASH_ALPHA;
  bluePanel_.alpha = 1;
  title_.y = layout_.title.y;
  buttonsContainer_.moveTo(layout_.buttonsAtRest.x, layout_.buttonsAtRest.y);
  // Goes through the same ending as the slide, without which the phase would stay at Entering and
  // presses would be refused.
  popUpComplete();
}

void LevelPanel::popUpComplete() {
  phase_ = Phase::Staying;
  setButtonsTouchable(true);
}

void LevelPanel::popOut() {
  // Raised before the exit has played, so it means something only together with GET_OUT_FLAG,
  // which follows when the buttons are away.
  CONTINUE_FLAG = true;
  phase_ = Phase::Exiting;

  const Point away = layout_.buttonsAway;
  const auto popOutComplete = [this] {
    phase_ = Phase::Away;
    GET_OUT_FLAG = true;
  };
  washTween_.start(backgroundQuad_, {.seconds = EXIT_SECONDS, .alpha = 0});
  frameTween_.start(bluePanel_, {.seconds = FRAME_EXIT_SECONDS, .alpha = 0});
  titleTween_.start(title_, {.seconds = EXIT_SECONDS, .y = -layout_.title.height});
  buttonsTween_.start(buttonsContainer_,
                      {.seconds = EXIT_SECONDS, .x = away.x, .y = away.y, .onComplete = popOutComplete});
}

// The fade shields the buttons only from the next frame on, and never from a finger that is already down.
void LevelPanel::getOut() {
  GET_OUT_FLAG = true;
  lockButtons();
}

void LevelPanel::decide(Choice where) {
  choice = where;
  getOut();
}

void LevelPanel::comeToFront() {
  // Clears what an earlier showing left behind. The choice and the lock stay, so only a panel that
  // left through popOut() comes back with working buttons.
  GET_OUT_FLAG = CONTINUE_FLAG = false;
  phase_ = Phase::Entering;
  Utils.rootMovie->addChild(*this);
}

void LevelPanel::setButtonsTouchable(bool value) {
  for (Button* const button : guardedButtons_) button->touchable = value;
}

}  // namespace vormelind
