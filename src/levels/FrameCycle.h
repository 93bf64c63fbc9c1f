// The clock by which all glowing stars, and all working teleports, show the same picture.
#pragma once

namespace vormelind {

class FrameCycle {
 public:
  void update() { updates_ = (updates_ + 1) % (FRAME_COUNT * UPDATES_PER_FRAME); }
  // From 0 to 5.
  int frame() const { return updates_ / UPDATES_PER_FRAME; }

 private:
  static constexpr int FRAME_COUNT = 6;
  static constexpr int UPDATES_PER_FRAME = 3;

  int updates_ = 0;
};

}  // namespace vormelind
