/*
 * Turns a file's bytes into numbered lines, and a line's words into numbers. Each line carries its
 * file name and number, so integer and real can fail with the exact place, long after splitLines
 * has returned. Failures travel as exceptions up to reportingErrors, which prints them and returns
 * 1.
 */
#include "utils/SourceText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace vormelind {
namespace {

// The number must take up the whole word: "12x" stops at the x and fails. So do an empty word and
// a leading plus, which from_chars does not take.
template <typename Number>
bool parseWhole(std::string_view word, Number& value) {
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view what)
    : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + std::string(what)) {}

std::vector<std::string> SourceLine::words() const {
  std::vector<std::string> result;
  std::istringstream stream(text);
  // Only a word's first character can start a comment, so "a#b" stays a word.
  for (std::string word; stream >> word && word.front() != '#';) result.push_back(word);
  return result;
}

int SourceLine::integer(std::string_view word) const {
  int value = 0;
  if (!parseWhole(word, value)) fail("'" + std::string(word) + "' is not a whole number");
  return value;
}

double SourceLine::real(std::string_view word) const {
  double value = 0;
  // from_chars also reads "inf" and "nan", hence the second check.
  if (!parseWhole(word, value) || !std::isfinite(value)) fail("'" + std::string(word) + "' is not a number");
  return value;
}

void SourceLine::fail(std::string_view what) const { throw SourceError(file, number, what); }

std::vector<SourceLine> splitLines(std::string_view file, std::string_view text) {
  std::vector<SourceLine> lines;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no newline, and then size + 1 would reach past the end.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    // On a blank line find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves an
    // empty text.
    lines.push_back({std::string(file), static_cast<int>(lines.size()) + 1,
                     std::string(line.substr(0, line.find_last_not_of(" \t\r") + 1))});
  }
  return lines;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream || std::filesystem::is_directory(path)) throw std::runtime_error(path.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then is still caught by the check
  // below.
  stream.close();
  if (!stream) throw std::runtime_error(path.string() + ": cannot be written");
}

int reportingErrors(const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

}  // namespace vormelind
