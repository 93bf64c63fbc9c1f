/*
 * Shows a won level's popsicles, uncovers the taken ones in turn, and lets a new record blink. The
 * constructor makes one card for each popsicle the level holds, and popUp() then reads which were
 * taken and gives those cards their starting times. update() drives the cards and the blink until
 * a button has set the choice. setNewRecord() only raises a flag and shifts the board, leaving the
 * blinking to update().
 */
#include "interfaces/panels/LevelCompletePanel.h"

#include <numbers>

#include "interfaces/Buttons.h"
#include "services/StringsManager.h"

namespace vormelind {
namespace {

constexpr double REPEAT_BUTTON_X = 49;

constexpr double NEW_RECORD_WIDTH = 0.3;  // As a share of the frame.
constexpr double NEW_RECORD_ROOM = 12;
constexpr int NEW_RECORD_SHOWN_FRAMES = 15;
constexpr int NEW_RECORD_HIDDEN_FRAMES = 5;

constexpr ScratchCard::Scratching SCRATCHING{.start = {-8, -8}, .drift = {1, 0.5}, .phaseStep = 0.65, .strokes = 77};
constexpr int FRAMES_BETWEEN_REVEALS = 15;

// From the middle of the left half: one popsicle stands there, two on a diagonal, three in a triangle.
Point placeOf(std::size_t index, std::size_t count) {
  using std::numbers::pi;
  constexpr double RADIUS = 24;
  constexpr double DIAGONAL_HEIGHT = 20;
  constexpr double TRIANGLE_DROP = 6;
  if (count == 1) return {};
  // Shares out a full turn, with y growing downward. Two popsicles land at about (-17, -14) and
  // (17, 14). Three land at (0, -18), (21, 18) and (-21, 18), where the drop of 6 evens out the
  // space above and below.
  const double turn = 2 * pi * static_cast<double>(index) / static_cast<double>(count);
  if (count == 2) return {RADIUS * std::sin(turn - 0.75 * pi), DIAGONAL_HEIGHT * std::cos(turn - 0.75 * pi)};
  return {RADIUS * std::sin(turn), TRIANGLE_DROP - RADIUS * std::cos(turn)};
}

}  // namespace

// newRecordText_ refers to a line inside textContainer_, so textContainer_ has to be declared, and
// thus built, before it.
LevelCompletePanel::LevelCompletePanel()
    : LevelPanel("LevelCompletePanel", "level_complete", Layout::withRow()),
      textContainer_(bluePanel_.WIDTH / 2),
      newRecordText_(
          textContainer_.addFootnote(StringsManager.Text("new_record"), bluePanel_.WIDTH * NEW_RECORD_WIDTH)) {
  initButtons();
  divideFrame(0.5);
  textContainer_.x = bluePanel_.WIDTH * 3 / 4;
  bluePanel_.addChild(textContainer_);
  newRecordText_.visible = false;
  initPopsicles();
}

void LevelCompletePanel::setNewRecord() {
  isNewRecordFlag_ = true;
  textContainer_.y = -NEW_RECORD_ROOM;
}

void LevelCompletePanel::popUp() {
  LevelPanel::popUp();
  textContainer_.updateAmounts();
  int revealed = 0;
  for (const auto& [picture, card] : popsicles_) {
    // Only taken popsicles advance the count, so the starts are 1, 15 and 30 without a gap for a
    // missed one. The others are never told to scratch.
    if (picture.isTaken()) card->scratchFrom(std::max(FRAMES_BETWEEN_REVEALS * revealed++, 1));
  }
}

void LevelCompletePanel::update() {
  if (choice != UNDECIDED) return;
  for (const Popsicle& popsicle : popsicles_) popsicle.card->update();
  if (isNewRecordFlag_) blinkNewRecord();
}

void LevelCompletePanel::initButtons() {
  onPress(addMainButton("nextLevelButton", "playBigButton", "playButton"), "selectGo", [this] { decide(NEXT); });
  // Kept in members because offerOnlyNext() follows both pointers without a check, so the
  // constructor has to set them.
  levelSelectButton_ = &buttonsContainer_.add<HudButton>("quitButton", "levelSelectSmallButton", MARGIN);
  repeatButton_ = &buttonsContainer_.add<HudButton>("repeatButton", "repeatSmallButton", REPEAT_BUTTON_X);
  onPress(*levelSelectButton_, "selectBack", [this] { decide(MENU); });
  onPress(*repeatButton_, "selectGo", [this] { decide(REPEAT); });
}

void LevelCompletePanel::initPopsicles() {
  const Point middle{bluePanel_.WIDTH / 4, bluePanel_.HEIGHT / 2};
  const std::vector<PopsiclePicture> pictures = popsiclesOfLevel();
  for (const PopsiclePicture& picture : pictures) {
    // One popsicle is stored per pass, so the size so far is this one's index. The full count must
    // be known beforehand, since it decides the pattern.
    const Point place = middle + placeOf(popsicles_.size(), pictures.size());
    auto& card = bluePanel_.add<ScratchCard>(picture.revealed, picture.hidden, SCRATCHING);
    card.centrePivot();
    card.moveTo(place.x, place.y);
    popsicles_.push_back({picture, &card});
  }
}

void LevelCompletePanel::popUpComplete() {
  LevelPanel::popUpComplete();
  for (const Popsicle& popsicle : popsicles_) popsicle.card->showPicture();
}

void LevelCompletePanel::blinkNewRecord() {
  // The limit depends on what is showing now. The line starts hidden, appears on the fifth update,
  // stays for 15 and is gone for 5 again.
  if (++blinkCounter_ < (newRecordText_.visible ? NEW_RECORD_SHOWN_FRAMES : NEW_RECORD_HIDDEN_FRAMES)) return;
  blinkCounter_ = 0;
  newRecordText_.visible = !newRecordText_.visible;
}

}  // namespace vormelind
