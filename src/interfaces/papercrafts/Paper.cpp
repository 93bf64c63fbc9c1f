/*
 * Works out where a cut-out and its shadow appear on the slanted, turning plate, and which of two
 * is drawn first. turnTo() rotates the fixed home point and keeps its depth, which isBehind()
 * compares, so papers have to be turned before they are sorted.
 */
#include "interfaces/papercrafts/Paper.h"

#include <tuple>

#include "interfaces/HudImage.h"

namespace vormelind {
namespace {

constexpr double VIEW_RATIO = 0.41558;  // How much the slant squashes the plate.
constexpr double LIFT_PER_LEVEL = 7;
constexpr double SHADOW_DROP = 2;

const Texture& pictureOf(const PaperKind& kind, bool isFirstFrame) {
  if (kind.flipInterval == 0) return hudTexture(kind.picture);
  return TextureManager.hudTextureAtlas.getTextures(kind.picture)[isFirstFrame ? 0 : 1];
}

}  // namespace

Paper::Paper(const GenericScript& record)
    : image(pictureOf(PAPER_KINDS.at(record.type), record.height == 0)),
      kind_(PAPER_KINDS.at(record.type)),
      home_{record.x, record.y},
      heightShift_(LIFT_PER_LEVEL * record.width),
      isFirstFrame_(record.height == 0) {
  image.setPivot(image.width() / 2, kind_.liesFlat ? image.height() / 2 : image.height());
  if (kind_.shadow.empty()) return;
  Image& shadow = shadowImage.emplace(hudTexture(kind_.shadow));
  shadow.setPivot(shadow.width() / 2, shadow.height() - SHADOW_DROP);
}

void Paper::update() {
  // With an interval of 8, seven calls return here and the eighth flips the picture.
  if (kind_.flipInterval == 0 || ++updatesSinceFlip_ < kind_.flipInterval) return;
  updatesSinceFlip_ = 0;
  isFirstFrame_ = !isFirstFrame_;
  image.setTexture(pictureOf(kind_, isFirstFrame_));
}

void Paper::turnTo(double angle) {
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  // Kept without the lift and unrounded, for isBehind(). A home point of (50, 0) has depth 0 at
  // first and about 20.8 after a quarter turn; lifted one level, it is then drawn at y = 14.
  depth_ = (home_.x * sine + home_.y * cosine) * VIEW_RATIO;
  image.moveTo(roundHalfUp(home_.x * cosine - home_.y * sine), roundHalfUp(depth_ - heightShift_));
  if (shadowImage) shadowImage->moveTo(image.x, image.y);
}

// Within one row of pixels the higher paper is in front, so that it never flickers behind what it stands on.
bool Paper::isBehind(const Paper& other) const {
  const auto rank = [](const Paper& paper) {
    // Depths of 20.6 and 21.3 both round to 21, so the lift decides between them, and the exact
    // depth only if the lifts are equal. A negative lift counts as none.
    return std::tuple(roundHalfUp(paper.depth_), std::max(paper.heightShift_, 0.0), paper.depth_);
  };
  return rank(*this) < rank(other);
}

}  // namespace vormelind
