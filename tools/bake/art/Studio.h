// Runs the sources: learns which pictures they declare, and paints each when it is asked for.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/art/Builtins.h"
#include "bake/art/Syntax.h"

namespace vormelind::art {

// What a statement can see.
struct Scope {
  const SourceFile* file = nullptr;
  Easel* easel = nullptr;
  std::unordered_map<std::string, Value> variables;
  std::function<void()> contents;  // Runs the block that was given to the drawing.
};

// A still or an animation, as a source declares it.
struct Picture {
  std::string name;
  bool animated = false;
  int frames = 1;
  int width = 0;
  int height = 0;
  int line = 0;
  const Block* body = nullptr;
  Scope scope;

  // Throws the SourceError for the declaration.
  [[noreturn]] void fail(const std::string& what) const;
};

// All mistakes in the sources are thrown as SourceError.
class Studio {
 public:
  explicit Studio(std::vector<SourceFile> files);
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  // In the order of their declarations.
  const std::deque<Picture>& pictures() const { return pictures_; }
  // The picture of that name, or null.
  const Picture* find(const std::string& name) const;
  // One frame of a picture; it is painted once.
  const Bitmap& paint(const Picture& picture, int frame);

 private:
  struct Defined {
    const SourceFile* file;
    const Definition* definition;
  };
  using Index = std::unordered_map<std::string, std::vector<Defined>>;

  static void enter(Index& index, const SourceFile& file, const std::vector<Definition>& definitions);
  static const Defined* lookUp(const Index& index, const std::string& name, const Scope& scope);

  void run(const Block& block, Scope& scope);
  void run(const Statement& statement, Scope& scope);
  void command(const Statement& statement, Scope& scope);
  void declare(const Statement& statement, Call& call, const Scope& scope);
  Value evaluate(const Expression& expression, const Scope& scope);
  Value variable(const std::string& name, const Scope& scope);
  Value binary(const Expression& expression, const Scope& scope);
  Value function(const Expression& expression, const Scope& scope);
  Shape predicate(const Expression& expression, const Scope& scope);
  Call gather(const Expression& expression, const Scope& scope);
  Scope bind(const Defined& defined, Call& call);

  std::vector<SourceFile> files_;
  Index constants_;
  Index functions_;
  Index drawings_;
  std::unordered_map<const Definition*, Value> constantValues_;
  std::deque<Picture> pictures_;
  std::map<std::pair<const Picture*, int>, Bitmap> painted_;
  int depth_ = 0;
};

// The trees of all .art files in and below `folder`, sorted by path.
std::vector<SourceFile> parseFolder(const std::filesystem::path& folder);

}  // namespace vormelind::art
