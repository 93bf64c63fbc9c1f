// One short-lived effect: a picture that drifts, blinks and is gone.
#pragma once

#include <memory>

#include "sprites/GameSprite.h"

namespace vormelind {

class ScreenCamera;

class Particle {
 public:
  enum class Kind {
    BigSparkle,
    SmallSparkle,
    RedCross,
    Dirt,
    EatenPopsicle,
    SleepZ,
    Impact,
    Splinter,
    FireBreath,
    IceBreath,
    Splash,
  };

  // How it sets out. Every update multiplies the velocity by the friction, and then moves by it.
  struct Launch {
    Point position;
    Point velocity;
    double friction = 0;
  };

  // A still picture.
  Particle(Kind kind, const Texture& texture, const Launch& launch);
  // One of the particle sprites, which tells its kind.
  Particle(SpriteKind sprite, const Launch& launch);

  Kind kind() const { return kind_; }
  Point position() const { return position_; }
  DisplayObject& picture() const { return *picture_; }
  // Null for a still picture.
  GameAnimClip* clip() const { return clip_; }
  bool isDead() const;

  void update();
  // Skips to the blinking with which its life ends.
  void startToBlink();
  void updateScreenPosition(const ScreenCamera& camera);

 private:
  Particle(Kind kind, std::unique_ptr<DisplayObject> picture, const Launch& launch);

  void sway();
  void turnToSmoke();

  Kind kind_;
  std::unique_ptr<DisplayObject> picture_;
  GameAnimClip* clip_ = nullptr;
  Point position_;
  Point velocity_;
  double friction_;
  double originalXPos_;  // The line about which a Z sways.
  int swayTime_ = 0;
  int age_ = 0;  // How far it has come in the life of its kind.
};

}  // namespace vormelind
