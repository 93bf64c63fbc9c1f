/*
 * Draws a cover into a texture of its own and erases it with a drifting, swinging brush, so that
 * the picture beneath appears. scratchFrom() sets a countdown and a number of strokes, and
 * update() then makes one stroke a call until none is left.
 */
#include "interfaces/panels/ScratchCard.h"

namespace vormelind {
namespace {

constexpr double SWING = 16;

}  // namespace

ScratchCard::ScratchCard(std::string_view picture, std::string_view cover, const Scratching& scratching)
    : scratching_(scratching),
      picture_(picture),
      coverTexture_(picture_.texture().width, picture_.texture().height),
      cover_(coverTexture_.texture()),
      brush_("squareFadeAnim0000", scratching.start.x, scratching.start.y) {
  name = picture;
  picture_.visible = false;
  coverTexture_.draw(HudImage(cover));
  brush_.centrePivot();
  addChild(picture_);
  addChild(cover_);
}

void ScratchCard::scratchFrom(int firstUpdate) {
  countdown_ = firstUpdate;
  strokesLeft_ = scratching_.strokes;
}

void ScratchCard::update() {
  // With a countdown of 3, two calls return here and the third makes the first stroke. The
  // countdown then goes on below zero, which lets the later calls through.
  if (strokesLeft_ == 0 || --countdown_ > 0) return;
  --strokesLeft_;
  const double swing = SWING * std::sin(phase_);
  phase_ += scratching_.phaseStep;
  brush_.x += scratching_.drift.x - swing;
  brush_.y += scratching_.drift.y + swing;
  coverTexture_.draw(brush_, Blend::Erase);
}

}  // namespace vormelind
