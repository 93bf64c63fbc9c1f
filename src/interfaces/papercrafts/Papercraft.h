// A chapter card: a paper diorama that turns on its plate, above a banner with the chapter's name.
#pragma once

#include <array>

#include "display/TextField.h"
#include "interfaces/HudImage.h"
#include "interfaces/WhiteFlash.h"
#include "interfaces/papercrafts/PapersManager.h"

namespace vormelind {

struct PapercraftKind {
  std::string_view titleKey;
  std::string_view layout;  // Its file in assets/cards/, without ".txt".
  std::string_view plate;
};

inline constexpr PapercraftKind SnowyHillsPapercraft{"chapter_1", "Chapter1Sprite", "baseSnowSprite"};
inline constexpr PapercraftKind GloomyCavePapercraft{"chapter_2", "Chapter2Sprite", "baseCaveSprite"};
inline constexpr PapercraftKind MightyGlacierPapercraft{"chapter_3", "Chapter3Sprite", "baseGlacierSprite"};
inline constexpr PapercraftKind ComingSoonPapercraft{"coming_soon_chapter", "ComingSoonSprite", "baseCaveSprite"};

// In the order of the main menu.
inline constexpr std::array PAPERCRAFT_KINDS{SnowyHillsPapercraft, GloomyCavePapercraft, MightyGlacierPapercraft,
                                             ComingSoonPapercraft};

// Its origin is the centre of the plate.
class Papercraft : public Container {
 public:
  // Unlocked. It needs one update before it is drawn.
  explicit Papercraft(const PapercraftKind& kind);
  // The same with other cut-outs than those of the kind's layout.
  Papercraft(const PapercraftKind& kind, std::span<const Marker> papercraftMap);

  bool IS_LOCKED = false;  // Set by lock and unlock.
  double currentAngle = 0;

  // One frame of the turn and of the papers' animations.
  void update();
  // One fast turn of 24 frames, with a white flash. Ignored while a spin runs.
  void spin();
  // The same turn without the flash. Ignored while either runs.
  void fasterSpin();
  // Leaves only silhouettes, under a question mark.
  void lock() { setLocked(true); }
  void unlock() { setLocked(false); }

 private:
  enum class Turn { Idle, Spin, FasterSpin };

  static constexpr double IDLE_SPEED = 0.02;  // In radians a frame.

  void setLocked(bool locked);
  void startTurn(Turn turn);
  void updateSpin();
  void updateSpeed();
  void blinkTitle();

  Container& paperContainer_;
  HudImage& groundShadowImage_;
  HudImage& groundImage_;
  PapersManager papersManager_;
  WhiteFlash flash_{paperContainer_};
  TextField& chapterText_;
  HudImage& questionMark_;

  Turn turn_ = Turn::Idle;
  bool isSlowing_ = false;
  double angleSpeed_ = IDLE_SPEED;
  double spinnedAtAngle_ = 0;
  int spinFrames_ = 0;  // Over the card's whole life, so that only its first spin blinks.
};

}  // namespace vormelind
