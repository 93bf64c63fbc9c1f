#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "utils/Log.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

namespace fs = std::filesystem;

template <typename Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  void append(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(checked(write(descriptor_, bytes.data(), bytes.size())));
  }
  void syncToDisk() const { checked(fsync(descriptor_)); }
  // Until it is closed. Some file systems have no locks, and then the write goes ahead without.
  void lock() const { flock(descriptor_, LOCK_EX); }

 private:
  int descriptor_;
};

bool isTaken(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

bool Storage::has(std::string_view name) const { return !folder_.empty() && isTaken(folder_ / name); }

std::optional<std::string> Storage::read(std::string_view name, std::size_t limit) const {
  try {
    if (has(name) && fs::file_size(folder_ / name) <= limit) return readFile(folder_ / name);
  } catch (const std::runtime_error& error) {
    Log.Debug(error.what());
  }
  return std::nullopt;
}

void Storage::write(std::string_view name, std::string_view bytes) const {
  if (folder_.empty()) return;
  const fs::path path = folder_ / name;
  const fs::path draft = path.string() + ".new";
  try {
    fs::create_directories(folder_);
    const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();  // A second copy of the game must not write into the same draft.
    // The first file holds nothing that a crash could lose: torn or empty, it is set aside as damaged and the game
    // begins afresh, as it would have without it. So it is not waited for, on the player's very first start.
    const bool isReplaced = isTaken(path);
    try {
      const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
      file.append(bytes);
      if (isReplaced) file.syncToDisk();
      fs::rename(draft, path);
    } catch (const std::system_error&) {
      std::error_code ignored;
      fs::remove(draft, ignored);  // A draft that never became the file, on a full disk say, is only litter.
      throw;
    }
    if (isReplaced) folder.syncToDisk();
  } catch (const std::system_error& error) {
    Log.Warn("could not save " + path.string() + ": " + error.code().message());
  }
}

Storage::Lock::~Lock() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<Storage::Lock> Storage::lock(std::string_view name) const {
  if (folder_.empty()) return Lock();
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  const int descriptor = open((folder_ / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return Lock();
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return Lock(descriptor);
  close(descriptor);
  return std::nullopt;
}

bool Storage::setAside(std::string_view name) const {
  constexpr int MOST_COPIES = 10000;
  const fs::path path = folder_ / name;
  for (int number = 1; number <= MOST_COPIES; ++number) {
    const fs::path aside = path.string() + ".damaged-" + std::to_string(number);
    if (isTaken(aside)) continue;
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) break;
    Log.Warn(path.string() + " cannot be read; it is kept as " + aside.filename().string());
    return true;
  }
  Log.Warn(path.string() + " can be neither read nor moved; it is left alone, and nothing will be saved");
  return false;
}

}  // namespace vormelind
