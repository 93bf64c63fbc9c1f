// The fingerprints of the moments that a search has come to, in memory that processes forked from its owner share,
// with the means for them to keep in step layer by layer.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace vormelind {

class SeenTable {
 public:
  // Room for that many fingerprints, and a meeting point for that many processes.
  SeenTable(std::size_t capacity, int processes);
  SeenTable(const SeenTable&) = delete;
  SeenTable& operator=(const SeenTable&) = delete;
  ~SeenTable();

  // True if it was new. A full table takes nothing more and calls everything new, which costs time but no ways.
  bool insert(std::uint64_t print);
  bool contains(std::uint64_t print) const;

  // What the processes tell each other of a layer of the search, which each adds to while it searches its part.
  struct Layer {
    std::atomic<int> branches;  // Found in it, to be searched in the next.
    std::atomic<bool> isWon;    // Some process has found every popsicle in it.
  };
  static constexpr int MOST_LAYERS = 64;
  Layer& layer(int index);
  // At which all the processes together have tried swipes.
  std::atomic<int>& moments();
  // Waits until every process has come here.
  void meet();

 private:
  struct Shared;
  Shared* shared_;
  std::atomic<std::uint64_t>* slots_;
  std::size_t mask_;
  std::size_t bytes_;
};

}  // namespace vormelind
