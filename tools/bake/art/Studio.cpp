/*
 * Runs parsed sources in two stages. The constructor indexes the definitions of all files and then
 * runs their top statements, which only record pictures; paint() later runs the body of one
 * picture on a fresh easel and keeps the bitmap. Statements and expressions call each other
 * recursively and share one depth count, which stops endless use. A Mistake knows no place, so the
 * innermost run() or evaluate() around it adds file and line. Indexes and pictures point into
 * files_, which must therefore stay unchanged.
 */
#include "bake/art/Studio.h"

#include <algorithm>
#include <numbers>

#include "bake/art/Operators.h"
#include "utils/SourceText.h"

namespace vormelind::art {
namespace {

constexpr int LARGEST_SIDE = 2048;
constexpr int DEEPEST_NESTING = 300;

// Counts a level of nesting, so that something that uses itself is reported before the stack runs out.
class Nested {
 public:
  explicit Nested(int& depth) : depth_(depth) {
    // Must come before the count goes up: when a constructor throws, the destructor does not run,
    // and the level would never be taken off again.
    if (depth_ >= DEEPEST_NESTING) throw Mistake("this uses itself without end");
    ++depth_;
  }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;
  ~Nested() { --depth_; }

 private:
  int& depth_;
};

[[noreturn]] void failAt(const Expression& expression, const Scope& scope, const Mistake& mistake) {
  const std::string culprit = expression.kind == Expression::Kind::Call ? expression.name + ": " : "";
  throw SourceError(scope.file->path, expression.line, culprit + mistake.what());
}

void assign(const std::vector<std::string>& targets, const Value& value, Scope& scope) {
  if (targets.size() == 1) {
    scope.variables[targets.front()] = value;
    return;
  }
  // Checked before the first variable is set, so a list of the wrong length changes nothing. A
  // single target, handled above, takes a list whole.
  if (value.list().size() != targets.size()) throw Mistake("expected a list of " + std::to_string(targets.size()));
  for (std::size_t i = 0; i < targets.size(); ++i) scope.variables[targets[i]] = value.list()[i];
}

std::optional<Value> builtInVariable(std::string_view name, const Easel* easel) {
  if (name == "pi") return std::numbers::pi;
  if (name == "all") return Shape(Bounds::everywhere(), [](Point) { return true; });
  if (name == "nothing") return Shape();
  // The names below exist only while a picture is being painted. Elsewhere they fall through to
  // the constants.
  if (!easel) return std::nullopt;
  if (name == "frame") return easel->frame;
  if (name == "frames") return easel->frames;
  if (name == "width") return easel->canvas.bitmap.width;
  if (name == "height") return easel->canvas.bitmap.height;
  return std::nullopt;
}

}  // namespace

void Picture::fail(const std::string& what) const { throw SourceError(scope.file->path, line, what); }

Studio::Studio(std::vector<SourceFile> files) : files_(std::move(files)) {
  // Everything is indexed before any statement runs, so a file can use definitions from files that
  // come after it.
  for (const SourceFile& file : files_) {
    enter(constants_, file, file.constants);
    enter(functions_, file, file.functions);
    enter(drawings_, file, file.drawings);
  }
  for (const SourceFile& file : files_) {
    // Each file starts with its own variables; files share definitions only.
    Scope scope{&file};
    run(file.statements, scope);
  }
}

const Picture* Studio::find(const std::string& name) const {
  const auto found = std::ranges::find(pictures_, name, &Picture::name);
  return found == pictures_.end() ? nullptr : &*found;
}

const Bitmap& Studio::paint(const Picture& picture, int frame) {
  // The key is the address of the picture, so callers must pass one from pictures() or find(), not
  // a copy.
  if (const auto found = painted_.find({&picture, frame}); found != painted_.end()) return found->second;

  Easel easel{Canvas(picture.width, picture.height), frame, picture.frames};
  // Lets a picture draw another, which is painted on demand. A picture enters painted_ only when
  // finished, so one that draws itself recurses until the depth limit stops it.
  easel.picture = [this](const std::string& name, int index) -> const Bitmap& {
    const Picture* other = find(name);
    if (!other) throw Mistake("there is no picture '" + name + "'");
    return paint(*other, wrapped(index, other->frames));
  };
  // A copy, so that variables set while painting one frame do not leak into the next, and the
  // pointer to the local easel goes no further.
  Scope scope = picture.scope;
  scope.easel = &easel;
  run(*picture.body, scope);
  // The reference stays good while other pictures are added, as a std::map does not move its
  // entries.
  return painted_[{&picture, frame}] = std::move(easel.canvas.bitmap);
}

void Studio::enter(Index& index, const SourceFile& file, const std::vector<Definition>& definitions) {
  for (const Definition& definition : definitions) {
    std::vector<Defined>& namesakes = index[definition.name];
    // Files are entered one after the other, so a namesake from the same file can only be the
    // last. Namesakes in different files are allowed here and matter only in lookUp().
    if (!namesakes.empty() && namesakes.back().file == &file) {
      throw SourceError(file.path, definition.line, "'" + definition.name + "' is defined twice");
    }
    namesakes.push_back({&file, &definition});
  }
}

// A file's own definition comes first; another file's must be the only one.
const Studio::Defined* Studio::lookUp(const Index& index, const std::string& name, const Scope& scope) {
  const auto found = index.find(name);
  if (found == index.end()) return nullptr;
  const std::vector<Defined>& namesakes = found->second;
  if (const auto own = std::ranges::find(namesakes, scope.file, &Defined::file); own != namesakes.end()) return &*own;
  if (namesakes.size() == 1) return &namesakes.front();
  throw Mistake("'" + name + "' is defined both in " + namesakes[0].file->path + " and in " + namesakes[1].file->path);
}

void Studio::run(const Block& block, Scope& scope) {
  for (const Statement& statement : block) {
    try {
      // Inside the try, so that nesting too deeply is reported with the line of this statement.
      const Nested nested(depth_);
      run(statement, scope);
    } catch (const Mistake& mistake) {
      failAt(statement.expression, scope, mistake);
    }
  }
}

void Studio::run(const Statement& statement, Scope& scope) {
  // The name of a command must not reach evaluate(), which would look for a function called that.
  if (statement.kind == Statement::Kind::Command) return command(statement, scope);
  const Value value = evaluate(statement.expression, scope);
  if (statement.kind == Statement::Kind::Assignment) return assign(statement.targets, value, scope);
  if (statement.kind == Statement::Kind::If) return run(value.truth() ? statement.body : statement.otherwise, scope);
  // What remains is a loop. Its body has no scope of its own, so the loop variable and all that
  // the body sets are still there afterwards.
  for (const Value& item : value.list()) {
    assign(statement.targets, item, scope);
    run(statement.body, scope);
  }
}

void Studio::command(const Statement& statement, Scope& scope) {
  const std::string& name = statement.expression.name;
  Call call = gather(statement.expression, scope);
  // Runs the block with the variables of the caller, even when a drawing calls it through
  // `contents`. It refers to `scope` and `statement`, so it must not be kept after this command
  // returns.
  call.body = [&] { run(statement.body, scope); };

  if (name == "picture" || name == "animation") {
    declare(statement, call, scope);
  } else if (name == "contents") {
    if (!scope.contents) throw Mistake("this can only be used inside a def");
    scope.contents();
  } else if (const Command painter = findPainter(name)) {
    if (!statement.body.empty()) throw Mistake("this takes no block");
    painter(call);
  } else if (const Command wrapper = findWrapper(name)) {
    if (statement.body.empty()) throw Mistake("a block must follow");
    // Built-in commands are tried before drawings, so a drawing with the name of one is never
    // reached.
    wrapper(call);
  } else if (const Defined* drawing = lookUp(drawings_, name, scope)) {
    Scope inner = bind(*drawing, call);
    inner.contents = call.body;
    run(drawing->definition->body, inner);
  } else {
    throw Mistake("there is no such command or drawing");
  }
  call.finish();
}

void Studio::declare(const Statement& statement, Call& call, const Scope& scope) {
  if (scope.easel) throw Mistake("a picture cannot be declared inside another");
  // The variables are copied as they are now: pictures declared in a loop each keep their own loop
  // value, and later assignments do not reach them.
  Picture picture{.name = call.take("name").text(),
                  .animated = statement.expression.name == "animation",
                  .frames = statement.expression.name == "animation" ? call.take("frames").whole() : 1,
                  .width = call.take("width").whole(),
                  .height = call.take("height").whole(),
                  .line = statement.expression.line,
                  .body = &statement.body,
                  // The block given to a def is gone by the time the picture is painted.
                  .scope = {scope.file, nullptr, scope.variables}};
  if (std::min({picture.frames, picture.width, picture.height}) < 1 ||
      std::max(picture.width, picture.height) > LARGEST_SIDE) {
    throw Mistake("the size or the number of frames is out of range");
  }
  if (const Picture* twin = find(picture.name)) {
    throw Mistake("'" + picture.name + "' is already drawn in " + twin->scope.file->path);
  }
  // A deque leaves its elements in place when it grows at the end, so pointers from find() and the
  // keys of painted_ stay valid.
  pictures_.push_back(std::move(picture));
}

Value Studio::evaluate(const Expression& expression, const Scope& scope) {
  const std::vector<Expression>& operands = expression.operands;
  try {
    switch (expression.kind) {
      case Expression::Kind::Literal: break;
      case Expression::Kind::Variable: return variable(expression.name, scope);
      case Expression::Kind::List: return gather(expression, scope).takeUnlabelled();
      case Expression::Kind::Call: return function(expression, scope);
      case Expression::Kind::Binary: return binary(expression, scope);
      // Operand 0 is the condition. Only the chosen one of 1 and 2 is evaluated, which lets a
      // recursive function come to an end.
      case Expression::Kind::Choice: return evaluate(operands[evaluate(operands[0], scope).truth() ? 1 : 2], scope);
    }
  } catch (const Mistake& mistake) {
    failAt(expression, scope, mistake);
  }
  return expression.literal;
}

Value Studio::variable(const std::string& name, const Scope& scope) {
  // Variables hide built-in names, and those hide constants.
  if (const auto local = scope.variables.find(name); local != scope.variables.end()) return local->second;
  if (std::optional<Value> builtIn = builtInVariable(name, scope.easel)) return std::move(*builtIn);

  const Defined* constant = lookUp(constants_, name, scope);
  if (!constant) throw Mistake("'" + name + "' is not defined");
  if (!constantValues_.contains(constant->definition)) {
    const Nested nested(depth_);
    // Evaluated on first use, with neither variables nor easel, so the value does not depend on
    // who asks first and can be kept. It is stored only once complete; a constant that needs
    // itself therefore runs into the depth limit.
    constantValues_.emplace(constant->definition, evaluate(constant->definition->result, {constant->file}));
  }
  return constantValues_.at(constant->definition);
}

Value Studio::binary(const Expression& expression, const Scope& scope) {
  const Value left = evaluate(expression.operands[0], scope);
  // The right side is left alone once the left has decided, so it may rely on what the left has
  // checked.
  if (expression.sign == Operator::And && !left.truth()) return 0.0;
  if (expression.sign == Operator::Or && left.truth()) return 1.0;
  return apply(expression.sign, left, evaluate(expression.operands[1], scope));
}

Value Studio::function(const Expression& expression, const Scope& scope) {
  // Comes before gather(), because the condition cannot be evaluated until a point gives x and y
  // their values.
  if (expression.name == "where") return predicate(expression, scope);
  Call call = gather(expression, scope);
  if (const Function builtIn = findFunction(expression.name)) {
    Value result = builtIn(call);
    call.finish();
    return result;
  }
  const Defined* defined = lookUp(functions_, expression.name, scope);
  if (!defined) throw Mistake("there is no such function");
  const Nested nested(depth_);
  return evaluate(defined->definition->result, bind(*defined, call));
}

Shape Studio::predicate(const Expression& expression, const Scope& scope) {
  if (expression.operands.size() != 1) throw Mistake("expected one condition on x and y");
  // Copies of the test share this one scope, so the pointers to x and y stay valid; a plain copy
  // of the scope would leave them pointing into the old one. The condition is held by reference
  // and lives in files_, so the shape must not outlive the Studio.
  const auto captured = std::make_shared<Scope>(scope);
  return {Bounds::everywhere(),
          [this, &expression, captured, x = &captured->variables["x"], y = &captured->variables["y"]](Point p) {
            // A pixel is tested at its centre, and named by its corner.
            *x = p.x - 0.5;
            *y = p.y - 0.5;
            return evaluate(expression.operands.front(), *captured).truth();
          }};
}

Call Studio::gather(const Expression& expression, const Scope& scope) {
  std::vector<Arguments::Given> given;
  given.reserve(expression.operands.size());
  for (const Expression& operand : expression.operands) given.push_back({operand.label, evaluate(operand, scope)});
  return {Arguments(std::move(given)), scope.easel};
}

Scope Studio::bind(const Defined& defined, Call& call) {
  Scope scope{defined.file, call.openEasel};
  for (const auto& [name, optional, fallback] : defined.definition->parameters) {
    std::optional<Value> given = optional ? call.takeIfGiven(name) : call.take(name);
    // A default is evaluated in the new scope, so it sees the parameters before it and the
    // definitions of its own file, but not the variables of the caller.
    scope.variables.emplace(name, given ? std::move(*given) : evaluate(fallback, scope));
  }
  call.finish();
  return scope;
}

std::vector<SourceFile> parseFolder(const std::filesystem::path& folder) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".art") files.push_back(parse(entry.path().string(), readFile(entry.path())));
  }
  // The order in which a folder is walked is not specified. Sorting fixes the order in which
  // pictures are declared and which of two namesakes is reported.
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

}  // namespace vormelind::art
