/*
 * Lines both edges of a sliding area with pictures that change frame together as the slide
 * travels, and fades them through the alpha of their one container. Both fades are paced by
 * counting calls.
 */
#include "levels/movements/Rails.h"

#include "levels/FieldArt.h"
#include "levels/ScreenCamera.h"

namespace vormelind {
namespace {

constexpr double HALF_THICKNESS = 2;
constexpr double ALPHA_STEP = 0.4;
constexpr int FADE_PERIOD = 3;

}  // namespace

Rails::Rails(const Rect& area, const Axis& axis)
    : corner_{area.x, area.y}, frames_(fieldTextures(axis.isHorizontal ? "movement_hor_anim_" : "movement_ver_anim_")) {
  for (int cell = 0; cell * axis.cellLength < axis.length(area); ++cell) {
    for (const double edge : {0.0, axis.thickness(area)}) {
      const Point place = axis.point(cell * axis.cellLength, edge - HALF_THICKNESS);
      images_.push_back(&rails_.add<Image>(frames_.front(), place.x, place.y));
    }
  }
  rails_.alpha = 0;
  Utils.topWorld->addChild(rails_);
}

// There is a picture for every pixel of the pattern's period.
void Rails::showTravel(double travel) {
  const int period = static_cast<int>(frames_.size());
  int frame = roundHalfUp(std::fmod(-travel, period));
  // With 16 frames, a travel of 5 gives -5, hence frame 11. A remainder of 15.6 rounds up to 16,
  // so the index is capped below.
  if (frame < 0) frame += period;
  for (Image* rail : images_) rail->setTexture(frames_[std::min(frame, period - 1)]);
}

void Rails::updateScreenPosition(const ScreenCamera& camera) {
  camera.place(rails_, corner_);
  // Each third call adds 0.4: without a fade-out meanwhile, the ninth reaches 1 and ends the
  // fade-in.
  if (!isFadingIn_ || ++fadeInCounter_ < FADE_PERIOD) return;
  fadeInCounter_ = 0;
  rails_.alpha = std::min(rails_.alpha + ALPHA_STEP, 1.0);
  isFadingIn_ = rails_.alpha < 1;
}

// They fade in two updates out of three.
void Rails::stepFadeOut() {
  // From 1, successive calls leave 1, 0.6, 0.2, 0.2 and 0.
  if (fadeOutCounter_ > 0) rails_.alpha = std::max(rails_.alpha - ALPHA_STEP, 0.0);
  fadeOutCounter_ = (fadeOutCounter_ + 1) % FADE_PERIOD;
}

}  // namespace vormelind
