/*
 * Builds a full-screen page that lists either achievements or chapter scores, as chosen once in
 * the constructor. Both lists get their rows from addRow(), which draws the badge and returns the
 * free rectangle beside it. The list then fills that rectangle, and addAtRight() shrinks it when a
 * picture takes its right end. After construction the page only fades in and waits for a touch to
 * end.
 */
#include "interfaces/panels/RecordsPage.h"

#include <string>

#include "display/TextField.h"
#include "interfaces/HudImage.h"
#include "services/SoundSystem.h"
#include "services/StringsManager.h"
#include "services/Utils.h"

namespace vormelind {
namespace {

constexpr double ENTRANCE_SECONDS = 0.25;
constexpr double TITLE_Y = 2;
constexpr double FRAME_Y = 23;
constexpr Size FRAME{230, 132};
constexpr Point PADDING{9, 6};
constexpr double GAP = 5;
constexpr double RULE_ALPHA = 0.45;
constexpr double NAME_SHARE = 0.5;  // Of a row of the scores.

void addText(Container& parent, std::string_view text, std::string_view face, const Rect& box, HAlign align) {
  parent.add<TextField>(box.width, box.height, text, face, align).moveTo(box.x, box.y);
}

// Puts a picture at the right end of `room`, which it shortens.
void addAtRight(Container& parent, std::string_view picture, Rect& room) {
  auto& image = parent.add<HudImage>(picture);
  image.moveTo(room.right() - image.width(), room.y + wholePart((room.height - image.height()) / 2));
  // The gap goes with the picture, so a text put in `room` afterwards keeps clear of it. A room
  // 150 wide and a picture 16 wide leave 129.
  room.width -= image.width() + GAP;
}

}  // namespace

RecordsPage::RecordsPage(LocalGameServices::Page page, const LocalGameServices::Records& records,
                         std::function<void()> onClose)
    : bluePanel_(FRAME.width, FRAME.height),
      touches_(touched.listen([onClose = std::move(onClose)](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        SoundSystem.PlaySound("selectBack");
        // Nothing of the page may be used after this call, since the callback may destroy it. The
        // sound is therefore played before.
        onClose();
      })) {
  const bool showsScores = page == LocalGameServices::Page::Leaderboards;
  const double screenWidth = Utils.LogicalWidth();
  name = "RecordsPage";

  add<Quad>(screenWidth, SharedSettings::LOGICAL_HEIGHT, WHITE).alpha = 0;  // Only there to be touched.
  bluePanel_.moveTo((screenWidth - bluePanel_.WIDTH) / 2, FRAME_Y);
  addChild(bluePanel_);
  add<TextField>(screenWidth, FRAME_Y, StringsManager.Text(showsScores ? "leaderboards" : "achievements"),
                 SharedSettings::GetBigFont(), HAlign::Centre, VAlign::Top)
      .y = TITLE_Y;
  showsScores ? listScores(records) : listAchievements(records);

  alpha = 0;
  entrance_.start(*this, {.seconds = ENTRANCE_SECONDS, .easing = Easing::CubicOut, .alpha = 1});
}

void RecordsPage::listAchievements(const LocalGameServices::Records& records) {
  const int count = static_cast<int>(records.achievements.size());
  // With no achievements the loop adds no rows, so addRow(), which divides by the count, is not
  // called with 0.
  for (int index = 0; index < count; ++index) {
    const bool isEarned = records.achievements[index];
    Rect room = addRow(index, count, isEarned);
    // Comes before the text, which is given only the room that the star leaves.
    addAtRight(bluePanel_, isEarned ? "achievementStar" : "achievementStarHidden", room);
    addText(bluePanel_, StringsManager.Text("achievement_" + std::to_string(index + 1)), SharedSettings::GetSmallFont(),
            room, HAlign::Left);
  }
}

void RecordsPage::listScores(const LocalGameServices::Records& records) {
  for (int index = 0; index < CHAPTER_COUNT; ++index) {
    const int score = records.scores[index];
    const bool hasScore = score != LocalGameServices::NO_SCORE;
    Rect room = addRow(index, CHAPTER_COUNT, hasScore);
    // The name gets its share of the whole room, before the picture below shortens it.
    addText(bluePanel_, StringsManager.Text("chapter_" + std::to_string(index + 1)), SharedSettings::GetSmallFont(),
            {room.x, room.y, room.width * NAME_SHARE, room.height}, HAlign::Left);
    addAtRight(bluePanel_, "stepsSmallSprite", room);
    // This field spans all the remaining room and so overlaps that of the name. Their opposite
    // alignments keep the two texts apart as long as both are short.
    addText(bluePanel_, hasScore ? std::to_string(score) : "-", SharedSettings::GetBigFont(), room, HAlign::Right);
  }
}

// The first achievements are those of the chapters, so a chapter's score has the same badge.
Rect RecordsPage::addRow(int index, int count, bool isEarned) {
  // For a HEIGHT of 132 and three rows, 120 is shared out: each row is 40 high, and they begin at
  // 6, 46 and 86.
  const double rowHeight = (bluePanel_.HEIGHT - 2 * PADDING.y) / count;
  const Rect row{PADDING.x, PADDING.y + index * rowHeight, bluePanel_.WIDTH - 2 * PADDING.x, rowHeight};
  // Picture names count from 1, so index 0 gives "achievementBadge1", or "achievementBadge1Hidden"
  // if it is not earned.
  auto& badge = bluePanel_.add<HudImage>("achievementBadge" + std::to_string(index + 1) + (isEarned ? "" : "Hidden"));
  badge.moveTo(row.x, row.y + (row.height - badge.height()) / 2);

  const double indent = badge.width() + GAP;
  const Rect room{row.x + indent, row.y, row.width - indent, row.height};
  // The first row gets no rule, so the lines stand between the rows and not along the top of the
  // frame.
  if (index > 0) {
    auto& rule = bluePanel_.add<Quad>(room.width, 1, WHITE);
    rule.moveTo(room.x, room.y);
    rule.alpha = RULE_ALPHA;
  }
  return room;
}

}  // namespace vormelind
