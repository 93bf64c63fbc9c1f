/*
 * Plays a chapter's comic from a single frame counter. The constructor creates the scenes hidden,
 * and each update works out every scene's opacity afresh from its age, so no scene keeps a state
 * of its own. The last frame or a tap asks to leave, and whichever comes first sets choice, which
 * shuts out the other.
 */
#include "states/IntroState.h"

#include <array>
#include <string>

#include "display/Stage.h"
#include "services/SoundSystem.h"
#include "services/TextureManager.h"
#include "states/Game.h"

namespace vormelind {
namespace {

constexpr int FIRST_SCENE_FRAME = 14;
// Scenes start at frames 14, 104, 194, 284 and 374. The last has faded by frame 542, just before
// LAST_FRAME, so a change to one of these numbers may call for another.
constexpr int FRAMES_BETWEEN_SCENES = 90;
constexpr int FRAMES_UNTIL_FADE_OUT = 159;
constexpr int FRAMES_PER_FADE_STEP = 3;
constexpr double FADE_STEP = 0.4;
constexpr int FIRST_FRAME_TO_SKIP = 60;
constexpr int LAST_FRAME = 550;

constexpr double MARGIN = 12;

// The scenes of a page fill it from its corners.
enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };
enum class Cut { Same, Smaller };  // What the narrow screen shows of a scene.

struct Scene {
  Corner corner;
  Cut cut = Cut::Same;
};

using enum Corner;
using Comic = std::array<Scene, 5>;
// One row per chapter, in playing order. A scene's position in its row also gives the number in
// its picture's name, so reordering a row changes which picture goes where.
constexpr std::array<Comic, CHAPTER_COUNT> COMICS{{
    {{{TopLeft}, {TopRight, Cut::Smaller}, {BottomRight}, {BottomLeft, Cut::Smaller}, {TopLeft, Cut::Smaller}}},
    {{{TopLeft, Cut::Smaller}, {TopRight}, {BottomRight}, {BottomLeft, Cut::Smaller}, {TopLeft, Cut::Smaller}}},
    {{{TopLeft, Cut::Smaller}, {BottomRight}, {BottomLeft, Cut::Smaller}, {TopLeft, Cut::Smaller}, {TopRight}}},
}};

void place(Image& image, Corner corner) {
  const bool isLeft = corner == TopLeft || corner == BottomLeft;
  const bool isTop = corner == TopLeft || corner == TopRight;
  image.moveTo(isLeft ? MARGIN : Utils.LogicalWidth() - MARGIN - image.width(),
               isTop ? MARGIN : SharedSettings::LOGICAL_HEIGHT - MARGIN - image.height());
}

// How far a fade has come, from 0 to 1.
double fadeAfter(int frames) {
  // Whole steps only: 3 frames give 0.4, 6 give 0.8, and from 9 on the 1.2 is cut to 1. Negative
  // ages, of scenes still to come, end at 0.
  const int steps = frames / FRAMES_PER_FADE_STEP;
  return std::clamp(steps * FADE_STEP, 0.0, 1.0);
}

}  // namespace

IntroState::IntroState() : touches_(Utils.rootStage->touched.listen([this](const Touch& touch) { onClick(touch); })) {
  initScenes();
}

// No other screen shows the pictures of the logo and the comics.
IntroState::~IntroState() { TextureManager.introTextureAtlas.release(); }

void IntroState::enterState(Game& game) {
  game.enterIntroState();
  // The level screen that follows loads CurrentLevel, and on the way from the menu no level has
  // been picked.
  Utils.CurrentLevel = firstLevelOf(Utils.Chapter());
}

void IntroState::updateState(Game& game) {
  menuBackground_.update();
  if (++frame_ == LAST_FRAME && !isAlreadyOut()) leave(LEVEL);

  int age = frame_ - FIRST_SCENE_FRAME;
  for (Image* const scene : introScenes_) {
    // Fade-in minus fade-out. At frame 179 the first scene is 165 frames old and shows 1 - 0.8 =
    // 0.2, while the second, at 75, shows in full.
    scene->alpha = fadeAfter(age) - fadeAfter(age - FRAMES_UNTIL_FADE_OUT);
    scene->visible = scene->alpha > 0;
    age -= FRAMES_BETWEEN_SCENES;
  }
  game.updateIntroState();
}

void IntroState::initScenes() {
  for (const auto& [corner, cut] : COMICS[Utils.Chapter() - 1]) {
    std::string picture =
        "intro" + std::to_string(Utils.Chapter()) + "_scene" + std::to_string(introScenes_.size() + 1);
    if (cut == Cut::Smaller && !Utils.IS_16_9) picture += "_smaller";

    auto& scene = container_.add<Image>(TextureManager.introTextureAtlas.getTexture(picture));
    place(scene, corner);
    scene.visible = false;
    // Comes last, since the picture's number above is taken from the size before this scene is
    // added.
    introScenes_.push_back(&scene);
  }
}

void IntroState::onClick(const Touch& touch) {
  if (touch.phase != TouchPhase::Ended || frame_ < FIRST_FRAME_TO_SKIP || isAlreadyOut()) return;
  leave(LEVEL);
  SoundSystem.PlaySound("confirmShort");
}

}  // namespace vormelind
