/*
 * Hands out memory from one fixed block while a Scope lives, and from malloc otherwise. An
 * allocation tries the free list of its exact size, then takes new room at the end. The free lists
 * lie in the same struct as the memory, so copying the used part away and back restores both.
 */
#include "solve/Arena.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace vormelind::arena {
namespace {

constexpr std::size_t GRAIN = alignof(std::max_align_t);
constexpr std::size_t CAPACITY = 16 << 20;
constexpr std::size_t MOST_GRAINS_TO_REUSE = 128;

// Precedes each allocation.
struct alignas(GRAIN) Header {
  std::size_t grains;
  Header* nextFree;
};

// The bookkeeping comes first, so that one copy takes it along with the part that is in use.
struct Heap {
  std::size_t used;
  std::array<Header*, MOST_GRAINS_TO_REUSE + 1> freeBySize;
  alignas(GRAIN) std::byte bytes[CAPACITY];
};

Heap heap;
int scopes = 0;

void* allocate(std::size_t size) {
  // Rounds up: with grains of 16 bytes, 20 bytes take 2. A size of 0 still gets a header, and so
  // an address of its own.
  const std::size_t grains = (size + GRAIN - 1) / GRAIN;
  if (Header* const reused = grains <= MOST_GRAINS_TO_REUSE ? heap.freeBySize[grains] : nullptr) {
    heap.freeBySize[grains] = reused->nextFree;
    return reused + 1;
  }
  const std::size_t start = heap.used;
  // Takes strictly less than is left, so used stays below CAPACITY and the subtraction cannot
  // wrap.
  if (sizeof(Header) + grains * GRAIN >= CAPACITY - start) return nullptr;
  heap.used += sizeof(Header) + grains * GRAIN;
  return new (heap.bytes + start) Header{grains, nullptr} + 1;
}

void release(void* memory) {
  // Goes by the address, not by scopes, since memory may be released in another state than it was
  // taken in.
  if (std::less<void*>()(memory, heap.bytes) || !std::less<void*>()(memory, heap.bytes + CAPACITY)) {
    return std::free(memory);
  }
  Header* const header = static_cast<Header*>(memory) - 1;
  // Larger blocks have no list; their room comes back only with a restore.
  if (header->grains > MOST_GRAINS_TO_REUSE) return;
  header->nextFree = heap.freeBySize[header->grains];
  heap.freeBySize[header->grains] = header;
}

}  // namespace

Scope::Scope() { ++scopes; }

Scope::~Scope() { --scopes; }

// Inside a Scope the image's own storage would come from the heap that is being copied.
void save(Image& image) { image.assign(reinterpret_cast<std::byte*>(&heap), heap.bytes + heap.used); }

void restore(const Image& image) { std::memcpy(&heap, image.data(), image.size()); }

}  // namespace vormelind::arena

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return vormelind::arena::scopes > 0 ? vormelind::arena::allocate(size) : std::malloc(size);
}

void* operator new(std::size_t size) {
  void* const memory = operator new(size, std::nothrow);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { vormelind::arena::release(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { vormelind::arena::release(memory); }
