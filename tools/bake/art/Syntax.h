// A source of pictures as a tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/art/Value.h"

namespace vormelind::art {

enum class Operator {
  Or,
  And,
  Equal,
  Unequal,
  Less,
  AtMost,
  Greater,
  AtLeast,
  Range,
  Union,
  Intersection,
  Plus,
  Minus,
  Times,
  Over,
  Remainder,
  Power,
  Index
};

struct Expression {
  enum class Kind { Literal, Variable, List, Call, Binary, Choice };

  Kind kind = Kind::Literal;
  int line = 0;
  std::string name;  // Of the variable, or of what is called.
  std::vector<Expression> operands;
  Operator sign = Operator::Plus;
  Value literal;
  std::string label;  // The parameter that this is given for, as in `depth=3`.
};

struct Statement;
using Block = std::vector<Statement>;

struct Statement {
  enum class Kind { Assignment, Command, If, For };

  Kind kind = Kind::Command;
  std::vector<std::string> targets;  // The variables that an assignment or a loop sets.
  Expression expression;             // The value, the call, the condition or the list.
  Block body;
  Block otherwise;
};

// A `def`: a drawing if it has a body, a function if it has a result.
struct Definition {
  struct Parameter {
    std::string name;
    bool optional = false;
    Expression fallback;
  };

  std::string name;
  int line = 0;
  std::vector<Parameter> parameters;
  Block body;
  Expression result;
};

struct SourceFile {
  std::string path;
  std::vector<Definition> constants;
  std::vector<Definition> functions;
  std::vector<Definition> drawings;
  Block statements;  // What is left at the top level: it declares the pictures.
};

// The tree of `source`. Throws SourceError.
SourceFile parse(std::string_view path, std::string_view source);

}  // namespace vormelind::art
