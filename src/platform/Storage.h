// The folder in which the player's files are kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vormelind {

class Storage {
 public:
  // With an empty path there are no files, and writing keeps nothing.
  explicit Storage(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // Whether anything goes by that name, readable or not.
  bool has(std::string_view name) const;
  // The bytes of a plain file of at most `limit` bytes; nothing for anything else.
  std::optional<std::string> read(std::string_view name, std::size_t limit) const;
  // Replaces a file so that a kill, a power cut or a full disk leaves either the old one or the new. Warns on failure.
  void write(std::string_view name, std::string_view bytes) const;
  // Moves a damaged file to a name that no other file has, and warns. False if it is still in its place.
  bool setAside(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace vormelind
