#include "platform/Assets.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#endif

namespace vormelind {
namespace {

#ifdef __linux__
// The program's own file, opened to read, and where the part of it that holds the embedded files lies in memory.
struct ProgramFile {
  int descriptor = -1;
  std::uintptr_t start = 0;  // In memory.
  std::uintptr_t end = 0;
  std::uint64_t offset = 0;  // Of `start`, in the file.

  // Finds the mapping of the file that holds `inside`, and opens the very file that is mapped there.
  explicit ProgramFile(const void* inside) {
    const auto address = reinterpret_cast<std::uintptr_t>(inside);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      std::istringstream fields(line);
      std::uintptr_t from = 0;
      std::uintptr_t to = 0;
      char dash = 0;
      std::uint64_t inFile = 0;
      std::string permissions;
      std::string device;
      ino_t inode = 0;
      fields >> std::hex >> from >> dash >> to >> permissions >> inFile >> device >> std::dec >> inode;
      if (address < from || address >= to) continue;
      // The link opens the file that runs, even if it has since been replaced; the inode makes sure that it is the one
      // mapped here.
      const int opened = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
      struct stat status {};
      if (opened >= 0 && fstat(opened, &status) == 0 && status.st_ino == inode && inode != 0) {
        descriptor = opened;
        start = from;
        end = to;
        offset = inFile;
      } else if (opened >= 0) {
        close(opened);
      }
      return;
    }
  }
  ProgramFile(const ProgramFile&) = delete;
  ProgramFile& operator=(const ProgramFile&) = delete;
  ~ProgramFile() {
    if (descriptor >= 0) close(descriptor);
  }

  // False if the bytes are not all in the file, or cannot be read from it.
  bool read(const char* from, std::size_t count, char* into) const {
    const auto address = reinterpret_cast<std::uintptr_t>(from);
    if (descriptor < 0 || address < start || address + count > end) return false;
    auto place = static_cast<off_t>(offset + (address - start));
    while (count > 0) {
      const ssize_t got = pread(descriptor, into, count, place);
      if (got <= 0) return false;
      into += got;
      place += got;
      count -= static_cast<std::size_t>(got);
    }
    return true;
  }
};
#endif

}  // namespace

std::string_view asset(std::string_view name) {
  const std::span<const Asset> all = embeddedAssets();
  const auto found = std::ranges::find(all, name, &Asset::name);
  if (found == all.end()) throw std::out_of_range("no asset named " + std::string(name));
  return found->bytes;
}

void readAsset(std::string_view bytes, std::size_t at, std::size_t count, char* into) {
  const std::string_view wanted = bytes.substr(at, count);
#ifdef __linux__
  static const ProgramFile PROGRAM(embeddedAssets().empty() ? nullptr : embeddedAssets().front().bytes.data());
  if (PROGRAM.read(wanted.data(), wanted.size(), into)) return;
#endif
  std::memcpy(into, wanted.data(), wanted.size());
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
