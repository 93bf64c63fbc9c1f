/*
 * Keeps animated objects in a doubly linked list threaded through the objects themselves, so
 * leaving needs no search.
 */
#include "display/Scheduler.h"

namespace vormelind {

void Animated::schedule() {
  unschedule();
  isScheduled_ = true;
  joinedInFrame_ = Scheduler.frame_;
  previous_ = Scheduler.last_;
  next_ = nullptr;
  (previous_ ? previous_->next_ : Scheduler.first_) = this;
  Scheduler.last_ = this;
}

void Animated::unschedule() {
  if (!isScheduled_) return;
  isScheduled_ = false;
  if (Scheduler.upcoming_ == this) Scheduler.upcoming_ = next_;
  (previous_ ? previous_->next_ : Scheduler.first_) = next_;
  (next_ ? next_->previous_ : Scheduler.last_) = previous_;
}

void AnimationScheduler::Advance() {
  ++frame_;
  // Newcomers stand at the end, marked with this frame, so the first one ends the walk. upcoming_
  // is re-read because unschedule() moves it on.
  for (Animated* each = first_; each && each->joinedInFrame_ != frame_; each = upcoming_) {
    upcoming_ = each->next_;
    each->advance(TICKS_PER_FRAME);
  }
}

}  // namespace vormelind
