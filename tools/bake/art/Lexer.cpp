/*
 * Cuts the source from front to back, with `rest_` as the part still unread. Each step looks at
 * the first character, then either takes a token or skips what has no meaning, and both ways pass
 * through skip(), which keeps the line number right. Whether a line break becomes a token depends
 * on the tokens and brackets before it, so the parser never sees breaks inside round or square
 * brackets.
 */
#include "bake/art/Lexer.h"

#include <algorithm>
#include <array>

#include "utils/SourceText.h"

namespace vormelind::art {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
constexpr std::string_view SHORT_SIGNS = "+-*/%^&|<>=?:,.()[]{}";
constexpr std::array<std::string_view, 5> LONG_SIGNS = {"==", "!=", "<=", ">=", ".."};

class Lexer {
 public:
  Lexer(std::string_view file, std::string_view source) : file_(file), rest_(source) {}

  std::vector<Token> run() {
    while (!rest_.empty()) step();
    // An empty token closes the list, so the parser has something to stop at even in an empty
    // source.
    take(Token::Kind::FileEnd, 0);
    return std::move(tokens_);
  }

 private:
  void step() {
    const char first = rest_.front();
    if (first == ' ' || first == '\t' || first == '\r') return skip(1);
    if (first == '\n' || first == ';') return lineEnd();
    if (first == '#') return colourOrComment();
    if (first == '"') return text();
    // Numbers must be tried before names, because digits are also among the letters of a name.
    // Thus "3x" becomes the number 3 and the name x.
    if (numberLength() > 0) return take(Token::Kind::Number, numberLength());
    if (runEnd(NAME_LETTERS, 0) > 0) return take(Token::Kind::Name, runEnd(NAME_LETTERS, 0));
    sign();
  }

  void lineEnd() {
    const bool afterComma = !tokens_.empty() && tokens_.back().kind == Token::Kind::Sign && tokens_.back().text == ",";
    if (openBrackets_ > 0 || afterComma) return skip(1);
    take(Token::Kind::LineEnd, 1);
  }

  void colourOrComment() {
    const std::size_t digits = runEnd(HEX_DIGITS, 1) - 1;
    // Only a run of exactly 6 or 8 hex digits makes a colour. Anything else is a comment, skipped
    // up to the line break but not including it, so the statement before it still ends.
    if (digits != 6 && digits != 8) return skip(std::min(rest_.find('\n'), rest_.size()));
    skip(1);
    take(Token::Kind::Colour, digits);
  }

  void text() {
    skip(1);
    const std::size_t length = rest_.find('"');
    if (length == std::string_view::npos) throw SourceError(file_, line_, "this text has no closing quote");
    take(Token::Kind::Text, length);
    skip(1);
  }

  void sign() {
    // Signs of two characters go first, or "<=" would be cut into "<" and "=".
    if (std::ranges::count(LONG_SIGNS, rest_.substr(0, 2)) > 0) return take(Token::Kind::Sign, 2);
    const char first = rest_.front();
    if (SHORT_SIGNS.find(first) == std::string_view::npos) {
      throw SourceError(file_, line_, std::string("stray '") + first + "'");
    }
    // Curly brackets are not counted, since the statements inside a block still need their line
    // ends.
    if (first == '(' || first == '[') ++openBrackets_;
    if (first == ')' || first == ']') --openBrackets_;
    take(Token::Kind::Sign, 1);
  }

  // A point belongs to a number only if digits follow it, so that 0..5 is a range.
  std::size_t numberLength() const {
    // In "0..5" no digit follows the first point, so the number is just 0. In "1.5" the length is
    // 3, and ".5" is a number as well.
    const std::size_t whole = runEnd(DIGITS, 0);
    const bool fraction = rest_.substr(whole, 1) == "." && runEnd(DIGITS, whole + 1) > whole + 1;
    return fraction ? runEnd(DIGITS, whole + 1) : whole;
  }

  std::size_t runEnd(std::string_view letters, std::size_t from) const {
    // Gives the index just past the run, or `from` itself if there is no run.
    return std::min(rest_.find_first_not_of(letters, from), rest_.size());
  }

  void take(Token::Kind kind, std::size_t length) {
    // The line is noted before skipping, so a text that spans several lines carries the one it
    // begins on.
    tokens_.push_back({kind, std::string(rest_.substr(0, length)), line_});
    skip(length);
  }

  void skip(std::size_t length) {
    line_ += std::ranges::count(rest_.substr(0, length), '\n');
    rest_.remove_prefix(length);
  }

  std::string_view file_;
  std::string_view rest_;
  int line_ = 1;
  int openBrackets_ = 0;
  std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> tokenise(std::string_view file, std::string_view source) { return Lexer(file, source).run(); }

}  // namespace vormelind::art
