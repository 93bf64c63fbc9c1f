#include "platform/Assets.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vormelind {

std::string_view asset(std::string_view name) {
  const std::span<const Asset> all = embeddedAssets();
  const auto found = std::ranges::find(all, name, &Asset::name);
  if (found == all.end()) throw std::out_of_range("no asset named " + std::string(name));
  return found->bytes;
}

void returnPages(std::string_view bytes) {
#ifdef __linux__
  // Only pages of the program's file can be had again as they were: those of any other memory would come back blank.
  const auto within = [&](const Asset& each) {
    return std::less_equal()(each.bytes.data(), bytes.data()) &&
           std::less_equal()(bytes.data() + bytes.size(), each.bytes.data() + each.bytes.size());
  };
  if (bytes.empty() || std::ranges::none_of(embeddedAssets(), within)) return;
  static const auto PAGE = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::size_t skipped = (PAGE - begin % PAGE) % PAGE;  // Up to the first page boundary within them.
  if (skipped >= bytes.size()) return;
  const std::size_t length = (bytes.size() - skipped) / PAGE * PAGE;
  // The pages are only read, so the system's hint may drop them, though it takes a pointer that may write.
  if (length > 0) madvise(const_cast<char*>(bytes.data() + skipped), length, MADV_DONTNEED);  // NOLINT
#else
  (void)bytes;
#endif
}

}  // namespace vormelind
