// Every text of the game, in six languages.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vormelind {

struct StringTable {
  std::map<std::string, std::string> dictionary;  // By key and language suffix, as "pause_en".

  void Init();
  // The text of `key` in the player's language; empty if there is none.
  std::string_view Text(std::string_view key) const;
};

inline StringTable StringsManager;

}  // namespace vormelind
