// The folder in which the player's files are kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vormelind {

class Storage {
 public:
  // An advisory lock on one file of the folder, held for as long as this lives.
  class Lock {
   public:
    Lock() = default;  // Holds nothing.
    explicit Lock(int descriptor) : descriptor_(descriptor) {}
    Lock(Lock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Lock& operator=(Lock other) noexcept {
      std::swap(descriptor_, other.descriptor_);
      return *this;
    }
    ~Lock();

   private:
    int descriptor_ = -1;
  };

  // With an empty path there are no files, and writing keeps nothing.
  explicit Storage(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // Whether anything goes by that name, readable or not.
  bool has(std::string_view name) const;
  // The bytes of a plain file of at most `limit` bytes; nothing for anything else.
  std::optional<std::string> read(std::string_view name, std::size_t limit) const;
  // Replaces a file so that a kill, a power cut or a full disk leaves either the old one or the new. Warns on failure.
  void write(std::string_view name, std::string_view bytes) const;
  // The lock on `name`, which is made if need be, or nothing while another holder, in this program or another, has
  // it. Without a folder, or where no lock can be had, it is granted and holds nothing: saving would fail there too.
  std::optional<Lock> lock(std::string_view name) const;
  // Moves a damaged file to a name that no other file has, and warns. False if it is still in its place.
  bool setAside(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace vormelind
