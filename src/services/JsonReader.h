// A file of the player's that holds one JSON object, and that may have been damaged in any way.
#pragma once

#include <array>
#include <nlohmann/json.hpp>

#include "platform/Storage.h"

namespace vormelind {

// Reads a file's object a value at a time. What is missing, of the wrong type or out of range leaves its target alone.
class JsonReader {
 public:
  struct Range {
    int least;
    int most;
  };

  // A file that holds no object is set aside, and reads as an empty one. If it cannot be moved, `storage` is cut off
  // from the disk so that nothing overwrites it.
  JsonReader(Storage& storage, std::string_view name);

  bool has(const char* key) const { return object_.contains(key); }

  // Into a bool, an int in `range`, or an array of either.
  template <typename Value>
  void read(const char* key, Value& target, Range range = {}) const {
    if (has(key)) take(object_.at(key), target, range);
  }

 private:
  static void take(const nlohmann::json& value, bool& target, Range range);
  static void take(const nlohmann::json& value, int& target, Range range);
  template <typename Entry, std::size_t COUNT>
  static void take(const nlohmann::json& value, std::array<Entry, COUNT>& target, Range range) {
    if (!value.is_array()) return;
    for (std::size_t index = 0; index < std::min(COUNT, value.size()); ++index)
      take(value[index], target[index], range);
  }

  nlohmann::json object_;
};

}  // namespace vormelind
