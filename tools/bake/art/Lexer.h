// Cuts a source of pictures into words, numbers and signs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vormelind::art {

struct Token {
  enum class Kind { Name, Number, Colour, Text, Sign, LineEnd, FileEnd };

  Kind kind = Kind::FileEnd;
  std::string text;
  int line = 0;
};

// The tokens of `source`, ending in FileEnd. A line does not end inside brackets or after a comma.
std::vector<Token> tokenise(std::string_view file, std::string_view source);

}  // namespace vormelind::art
