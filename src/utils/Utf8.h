// Texts are UTF-8, and layouts count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace vormelind {

// The characters of `text`. Malformed bytes give some character, and never a read past the end.
inline std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const char each : text) {
    const auto byte = static_cast<unsigned char>(each);
    if ((byte & 0xC0) == 0x80 && !characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3F);
    } else {
      characters.push_back(byte & (byte < 0xC0 ? 0xFF : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
    }
  }
  return characters;
}

inline int characterCount(std::string_view text) { return static_cast<int>(decodeUtf8(text).size()); }

}  // namespace vormelind
