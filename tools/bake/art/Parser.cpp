// Recursive descent over the tokens of one file.
#include <algorithm>
#include <array>

#include "bake/art/Lexer.h"
#include "bake/art/Syntax.h"
#include "utils/SourceText.h"

namespace vormelind::art {
namespace {

// A higher strength binds more tightly. Signs of equal strength group from the left.
struct Infix {
  std::string_view spelling;
  Operator sign;
  int strength;
};

// Between `and` and the comparisons, so `not a == b` negates the whole comparison, while `not a
// and b` negates only a.
constexpr int NOT_STRENGTH = 3;
// Above times but below power, so -2 ^ 2 is -(2 ^ 2), which is -4, and -a * b is (-a) * b.
constexpr int NEGATION_STRENGTH = 10;
constexpr std::array<Infix, 17> INFIXES = {{
    {"or", Operator::Or, 1},
    {"and", Operator::And, 2},
    {"==", Operator::Equal, 4},
    {"!=", Operator::Unequal, 4},
    {"<", Operator::Less, 4},
    {"<=", Operator::AtMost, 4},
    {">", Operator::Greater, 4},
    {">=", Operator::AtLeast, 4},
    {"..", Operator::Range, 5},
    {"|", Operator::Union, 6},
    {"&", Operator::Intersection, 7},
    {"+", Operator::Plus, 8},
    {"-", Operator::Minus, 8},
    {"*", Operator::Times, 9},
    {"/", Operator::Over, 9},
    {"%", Operator::Remainder, 9},
    {"^", Operator::Power, 11},
}};
// The position of a name here is its index in the ramp, so the order must match that of a ramp's
// colours.
constexpr std::array<std::string_view, 4> RAMP_MEMBERS = {"line", "shade", "body", "light"};

Pixel colourOf(const std::string& digits) {
  // Of eight digits the last two are the alpha; six digits mean an opaque colour.
  const auto alpha = digits.size() > 6 ? std::stoul(digits.substr(6), nullptr, 16) : 255;
  return Pixel::of(std::stoul(digits.substr(0, 6), nullptr, 16), alpha);
}

// Each method reads one construct from `position_` on and leaves it at the first token that does
// not belong. Decisions rest on the current token and the one after it; only conditional() ever
// goes back. An error is thrown at once, so no partly built file gets out.
class Parser {
 public:
  Parser(std::string_view path, std::string_view source) : path_(path), tokens_(tokenise(path, source)) {}

  SourceFile file() {
    SourceFile file{.path = std::string(path_)};
    while (skipLineEnds().kind != Token::Kind::FileEnd) {
      if (accept("def")) {
        // At the top level, a single name before "=" is a constant. Several names with commas
        // between them fall through to statement() and make an assignment.
        definition(file);
      } else if (sees("=", 1)) {
        Definition constant{.name = name(), .line = peek().line};
        expect("=");
        constant.result = expression();
        file.constants.push_back(std::move(constant));
      } else {
        file.statements.push_back(statement());
      }
      expectStatementEnd();
    }
    return file;
  }

 private:
  void definition(SourceFile& file) {
    Definition made{.name = name(), .line = peek().line};
    if (accept("(")) {
      while (!accept(")")) {
        // The fields are initialised in order, so the name is read before the "=" is looked for.
        Definition::Parameter parameter{.name = name(), .optional = accept("=")};
        if (parameter.optional) parameter.fallback = expression();
        made.parameters.push_back(std::move(parameter));
        // The comma is needed between parameters but also allowed after the last one.
        if (!sees(")")) expect(",");
      }
    }
    // An "=" after the head makes a function with a result; otherwise a block must follow and the
    // definition is a drawing.
    if (accept("=")) {
      skipLineEnds();
      made.result = expression();
      file.functions.push_back(std::move(made));
    } else {
      made.body = block();
      file.drawings.push_back(std::move(made));
    }
  }

  Block block() {
    // A colon takes exactly one statement, so the block needs no closing bracket.
    if (accept(":")) return {statement()};
    expect("{");
    Block statements;
    for (skipLineEnds(); !accept("}"); skipLineEnds()) {
      statements.push_back(statement());
      expectStatementEnd();
    }
    return statements;
  }

  Statement statement() {
    if (sees("def")) fail("a def belongs at the top level; is a '}' missing above?");
    if (accept("if")) return conditional();
    // Braces are evaluated from left to right, which is what reads the names, the list and the
    // block in the order of the source. Parentheses would not guarantee that.
    if (accept("for")) return {Statement::Kind::For, namesBefore("in"), expression(), block()};
    if (sees("=", 1) || sees(",", 1)) return {Statement::Kind::Assignment, namesBefore("="), expression()};

    Statement command{.expression = {Expression::Kind::Call, peek().line, name()}};
    // A command's arguments have no brackets around them, so they run until the statement ends or
    // a block begins.
    if (!atStatementEnd() && !atBlock()) {
      do command.expression.operands.push_back(argument());
      while (accept(","));
    }
    if (atBlock()) command.body = block();
    return command;
  }

  Statement conditional() {
    Statement made{Statement::Kind::If, {}, expression(), block()};
    // An `else` may stand on a later line, so line ends are skipped to look for it. If there is
    // none, the position goes back, because the caller still needs to find the end of this
    // statement.
    const std::size_t end = position_;
    skipLineEnds();
    if (accept("else")) {
      // An `else if` becomes a block holding one nested conditional.
      made.otherwise = accept("if") ? Block{conditional()} : block();
    } else {
      position_ = end;
    }
    return made;
  }

  std::vector<std::string> namesBefore(std::string_view closer) {
    std::vector<std::string> names{name()};
    while (accept(",")) names.push_back(name());
    expect(closer);
    return names;
  }

  Expression argument() {
    if (!sees("=", 1)) return expression();
    std::string label = name();
    expect("=");
    Expression value = expression();
    value.label = std::move(label);
    return value;
  }

  std::vector<Expression> argumentsBefore(std::string_view closer) {
    std::vector<Expression> arguments;
    while (!accept(closer)) {
      arguments.push_back(argument());
      // Accepts a comma before the closer, so a list may end in one.
      if (!sees(closer) && !accept(",")) unexpected("',' or '" + std::string(closer) + "'");
    }
    return arguments;
  }

  Expression expression() {
    Expression condition = infix(0);
    if (!accept("?")) return condition;
    skipLineEnds();
    Expression chosen = expression();
    expect(":");
    skipLineEnds();
    // The last part is again a full expression, so a ? b : c ? d : e reads as a ? b : (c ? d : e).
    return {Expression::Kind::Choice, condition.line, {}, {std::move(condition), std::move(chosen), expression()}};
  }

  // An expression whose signs all bind more strongly than `weakest`.
  Expression infix(int weakest) {
    Expression left = prefixed();
    while (true) {
      const auto* found = std::ranges::find_if(INFIXES, [&](const Infix& infix) { return sees(infix.spelling); });
      // Stopping at equal strength is what groups from the left. In 8 - 3 - 2 the inner call
      // returns 3 at the second minus, so the result is (8 - 3) - 2. Powers group the same way: 2
      // ^ 3 ^ 2 is 64.
      if (found == INFIXES.end() || found->strength <= weakest) return left;
      ++position_;
      // An expression may go on in the next line after a sign, but not before one.
      skipLineEnds();
      left = binary(found->sign, std::move(left), infix(found->strength));
    }
  }

  Expression prefixed() {
    // There is no unary minus in the tree: -x is stored as 0 - x.
    if (accept("-")) return binary(Operator::Minus, literal(0.0), infix(NEGATION_STRENGTH));
    if (accept("not")) {
      // Likewise, `not x` is stored as a choice that gives 0 if x holds and 1 if it does not.
      return {Expression::Kind::Choice, peek().line, {}, {infix(NOT_STRENGTH), literal(0.0), literal(1.0)}};
    }
    Expression value = primary();
    while (sees("[") || sees(".")) value = binary(Operator::Index, std::move(value), subscript());
    return value;
  }

  Expression subscript() {
    if (accept("[")) return expressionBefore("]");
    expect(".");
    const auto* member = std::ranges::find(RAMP_MEMBERS, name());
    if (member == RAMP_MEMBERS.end()) fail("a ramp has a .line, a .shade, a .body and a .light");
    // A member is just an index, so ramp.body is the same as ramp[2].
    return literal(static_cast<double>(member - RAMP_MEMBERS.begin()));
  }

  Expression primary() {
    // The reference stays valid after accept(), which moves the position but leaves the tokens
    // alone. The lines below rely on this to read the text of a token already passed.
    const Token& token = peek();
    if (accept("(")) return expressionBefore(")");
    if (accept("[")) return {Expression::Kind::List, token.line, {}, argumentsBefore("]")};
    if (accept(Token::Kind::Number)) return literal(std::stod(token.text));
    if (accept(Token::Kind::Colour)) return literal(colourOf(token.text));
    if (accept(Token::Kind::Text)) return literal(token.text);
    if (!accept(Token::Kind::Name)) unexpected("a value");
    if (accept("(")) return {Expression::Kind::Call, token.line, token.text, argumentsBefore(")")};
    return {Expression::Kind::Variable, token.line, token.text};
  }

  Expression expressionBefore(std::string_view closer) {
    Expression inner = expression();
    expect(closer);
    return inner;
  }

  Expression literal(Value value) const { return {.line = peek().line, .literal = std::move(value)}; }

  static Expression binary(Operator sign, Expression left, Expression right) {
    Expression made{.kind = Expression::Kind::Binary, .line = left.line, .sign = sign};
    made.operands.push_back(std::move(left));
    made.operands.push_back(std::move(right));
    return made;
  }

  std::string name() {
    const Token& token = peek();
    if (!accept(Token::Kind::Name)) unexpected("a name");
    return token.text;
  }

  // Looking past the end gives the last token again, which tokenise() makes a FileEnd, so looking
  // ahead needs no check of its own.
  const Token& peek(std::size_t ahead = 0) const { return tokens_[std::min(position_ + ahead, tokens_.size() - 1)]; }

  bool sees(std::string_view spelling, std::size_t ahead = 0) const {
    // A quoted text never counts as a sign or keyword, so the text "if" cannot start a
    // conditional.
    return peek(ahead).kind != Token::Kind::Text && peek(ahead).text == spelling;
  }

  bool accept(std::string_view spelling) { return sees(spelling) && accept(peek().kind); }

  bool accept(Token::Kind kind) {
    if (peek().kind != kind) return false;
    ++position_;
    return true;
  }

  void expect(std::string_view spelling) {
    if (!accept(spelling)) unexpected("'" + std::string(spelling) + "'");
  }

  const Token& skipLineEnds() {
    while (peek().kind == Token::Kind::LineEnd) ++position_;
    return peek();
  }

  bool atBlock() const { return sees("{") || sees(":"); }

  bool atStatementEnd() const {
    // A closing bracket or an `else` also ends a statement, which allows a whole block or
    // conditional on one line. Neither is consumed here, as the caller still has to read it.
    return peek().kind == Token::Kind::LineEnd || peek().kind == Token::Kind::FileEnd || sees("}") || sees("else");
  }

  void expectStatementEnd() const {
    if (!atStatementEnd()) unexpected("the end of the line");
  }

  [[noreturn]] void unexpected(const std::string& wanted) const {
    std::string found = "'" + peek().text + "'";
    // The text of this token is a line break or a semicolon, and that of the next kind is empty,
    // so both are put into words.
    if (peek().kind == Token::Kind::LineEnd) found = "the end of the line";
    if (peek().kind == Token::Kind::FileEnd) found = "the end of the file";
    fail("expected " + wanted + ", not " + found);
  }

  [[noreturn]] void fail(std::string_view what) const { throw SourceError(path_, peek().line, what); }

  // Only a view, so the path must outlive the parser; file() copies it into its result.
  std::string_view path_;
  std::vector<Token> tokens_;
  std::size_t position_ = 0;
};

}  // namespace

SourceFile parse(std::string_view path, std::string_view source) { return Parser(path, source).file(); }

}  // namespace vormelind::art
