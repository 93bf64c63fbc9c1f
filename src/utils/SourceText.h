// Reading the project's hand-written text files, and telling their author where one is wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vormelind {

// A mistake in a text file. Its message reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string_view file, int line, std::string_view what);
};

// One line of a text file, which knows where it came from.
struct SourceLine {
  std::string file;
  int number = 0;
  std::string text;

  // The line's words, up to a word that begins with '#'.
  std::vector<std::string> words() const;
  // `word` as a whole number, or a failure of this line.
  int integer(std::string_view word) const;
  // `word` as a finite number, or a failure of this line.
  double real(std::string_view word) const;
  // Throws the SourceError for this line.
  [[noreturn]] void fail(std::string_view what) const;
};

// Every line of `text`, blank ones included, without trailing white space.
std::vector<SourceLine> splitLines(std::string_view file, std::string_view text);

// The bytes of a file. Throws std::runtime_error if it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Writes a file, making its folder if need be. Throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Every line of a file.
inline std::vector<SourceLine> readLines(const std::filesystem::path& path) {
  return splitLines(path.string(), readFile(path));
}

// Runs the body of a command-line program. What it throws becomes a line on stderr and the exit status 1.
int reportingErrors(const std::function<int()>& body);

}  // namespace vormelind
