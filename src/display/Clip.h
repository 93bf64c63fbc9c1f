// An image that steps through a list of textures. It is on the scheduler all its life, and plays even while hidden.
#pragma once

#include <numeric>
#include <span>
#include <vector>

#include "display/Image.h"
#include "display/Scheduler.h"

namespace vormelind {

class Clip : public Image, private Animated {
 public:
  // Playing from the first of `frames`, which must outlive it; each lasts 1 / `rate` seconds.
  Clip(std::span<const Texture> frames, double rate);

  bool looping = true;

  int numFrames() const { return static_cast<int>(frames_.size()); }
  // The frame on show, counted from 0.
  int frameIndex() const { return index_; }
  // How far it is from the beginning of its first frame.
  int ticksPlayed() const { return std::accumulate(durations_.begin(), durations_.begin() + index_, elapsed_); }
  // Shows that frame from its beginning, and leaves the clip playing or held as it was.
  void setFrameIndex(int index);
  // Sets how long one frame lasts.
  void setFrameTime(int index, double seconds);
  // Whether a clip that does not loop has played its last frame to the end.
  bool isFinished() const { return !looping && index_ == numFrames() - 1 && elapsed_ >= durations_[index_]; }

  bool isPlaying() const { return isPlaying_; }
  void resume() { isPlaying_ = true; }
  void hold() { isPlaying_ = false; }
  // Holds on the first frame.
  void rewind();

 private:
  void advance(int ticks) override;

  std::span<const Texture> frames_;
  std::vector<int> durations_;  // In ticks.
  int index_ = 0;
  int elapsed_ = 0;  // Ticks since the frame on show began.
  bool isPlaying_ = true;
};

}  // namespace vormelind
