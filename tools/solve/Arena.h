// A heap that can be copied and put back, which is how the solver returns to an earlier moment of real play.
// Linking this replaces the program's operator new.
#pragma once

#include <cstddef>
#include <vector>

namespace vormelind::arena {

// While one lives, operator new takes its memory from the arena.
class Scope {
 public:
  Scope();
  Scope(const Scope&) = delete;
  ~Scope();
};

using Image = std::vector<std::byte>;

// Neither is to be called inside a Scope. Everything comes back at its old address, so pointers stay good.
void save(Image& image);
void restore(const Image& image);

}  // namespace vormelind::arena
