/*
 * Turns elapsed ticks into changes of texture, each frame having its own duration.
 */
#include "display/Clip.h"

namespace vormelind {

Clip::Clip(std::span<const Texture> frames, double rate)
    : Image(frames.front()), frames_(frames), durations_(frames.size(), ticksIn(1 / rate)) {
  schedule();
}

void Clip::setFrameIndex(int index) {
  index_ = std::clamp(index, 0, numFrames() - 1);
  elapsed_ = 0;
  setTexture(frames_[index_]);
}

// At least one tick, as frames of none could keep advance looping for ever.
void Clip::setFrameTime(int index, double seconds) { durations_.at(index) = std::max(ticksIn(seconds), 1); }

void Clip::rewind() {
  hold();
  setFrameIndex(0);
}

void Clip::advance(int ticks) {
  if (!isPlaying_ || isFinished()) return;
  elapsed_ += ticks;
  // The excess carries over: with frames of 3 ticks, 2 elapsed and 5 more make 7, so two frames
  // pass and 1 tick is left.
  while (elapsed_ >= durations_[index_] && !isFinished()) {
    elapsed_ -= durations_[index_];
    index_ = index_ + 1 == numFrames() ? 0 : index_ + 1;
    setTexture(frames_[index_]);
  }
}

}  // namespace vormelind
