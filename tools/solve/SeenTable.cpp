/*
 * Keeps an open-addressed hash set of 64-bit prints in an anonymous shared mapping, so that
 * processes forked after construction work on the same slots, counters and barrier. Insertion
 * claims a slot by compare-and-swap and lookup walks the same probe path, neither taking a lock. A
 * filled slot is never cleared or changed, which is why an empty one can end a search.
 */
#include "solve/SeenTable.h"

#include <pthread.h>
#include <sys/mman.h>

#include <bit>
#include <new>
#include <stdexcept>

namespace vormelind {

struct SeenTable::Shared {
  pthread_barrier_t barrier;
  std::atomic<std::size_t> used;
  std::atomic<int> moments;
  Layer layers[MOST_LAYERS];
};

namespace {

constexpr std::uint64_t EMPTY = 0;
constexpr double FULLEST = 0.75;  // Beyond this share, probing grows long.

// An empty slot holds 0, which no fingerprint may then be.
std::uint64_t stored(std::uint64_t print) { return print == EMPTY ? 1 : print; }

}  // namespace

SeenTable::SeenTable(std::size_t capacity, int processes) {
  // A power of two lets a mask replace the remainder: a capacity of 1000 gives 1024 slots and a
  // mask of 1023.
  const std::size_t slots = std::bit_ceil(capacity);
  mask_ = slots - 1;
  bytes_ = sizeof(Shared) + slots * sizeof(std::atomic<std::uint64_t>);
  void* const memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no memory for the table of seen moments");
  // Anonymous mappings start zeroed, so the slots behind this header already read as EMPTY.
  shared_ = new (memory) Shared{};
  slots_ = reinterpret_cast<std::atomic<std::uint64_t>*>(static_cast<char*>(memory) + sizeof(Shared));
  pthread_barrierattr_t attributes;
  pthread_barrierattr_init(&attributes);
  pthread_barrierattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  pthread_barrier_init(&shared_->barrier, &attributes, static_cast<unsigned>(processes));
  pthread_barrierattr_destroy(&attributes);
}

SeenTable::~SeenTable() {
  pthread_barrier_destroy(&shared_->barrier);
  munmap(shared_, bytes_);
}

bool SeenTable::insert(std::uint64_t print) {
  print = stored(print);
  // With 1024 slots this holds once `used` passes 768; prints stored earlier are still reported as
  // seen.
  if (shared_->used.load(std::memory_order_relaxed) > FULLEST * static_cast<double>(mask_ + 1)) return !contains(print);
  for (std::size_t slot = print & mask_;; slot = (slot + 1) & mask_) {
    std::uint64_t held = slots_[slot].load(std::memory_order_relaxed);
    // If another process claims the slot first, the failed exchange loads its print into `held`,
    // so the test below still catches a duplicate.
    if (held == EMPTY && slots_[slot].compare_exchange_strong(held, print, std::memory_order_relaxed)) {
      shared_->used.fetch_add(1, std::memory_order_relaxed);
      return true;
    }
    if (held == print) return false;
  }
}

bool SeenTable::contains(std::uint64_t print) const {
  print = stored(print);
  for (std::size_t slot = print & mask_;; slot = (slot + 1) & mask_) {
    const std::uint64_t held = slots_[slot].load(std::memory_order_relaxed);
    if (held == print) return true;
    if (held == EMPTY) return false;
  }
}

SeenTable::Layer& SeenTable::layer(int index) {
  if (index < 0 || index >= MOST_LAYERS) throw std::out_of_range("no such layer of the search");
  return shared_->layers[index];
}

std::atomic<int>& SeenTable::moments() { return shared_->moments; }

// The barrier resets once the constructor's number of processes has arrived, so it serves again
// for the next meeting.
void SeenTable::meet() { pthread_barrier_wait(&shared_->barrier); }

}  // namespace vormelind
