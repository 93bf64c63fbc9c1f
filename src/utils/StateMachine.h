// Named states, and named actions that lead from one to another.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace vormelind {

// A name that is known when compiling, so that comparing two is comparing two numbers.
template <typename Kind>
class Symbol {
 public:
  constexpr Symbol() = default;
  explicit consteval Symbol(const char* name) : name_(name) {
    if (!this->name().starts_with(Kind::PREFIX) || !this->name().ends_with(Kind::SUFFIX)) breaksTheNamingRule();
    for (const char letter : this->name()) hash_ = (hash_ ^ static_cast<std::uint64_t>(letter)) * 0x100000001B3;
  }

  constexpr std::string_view name() const { return name_; }
  // The number that stands for the name.
  constexpr std::uint64_t id() const { return hash_; }
  constexpr bool operator==(const Symbol& other) const { return hash_ == other.hash_; }

 private:
  static void breaksTheNamingRule() {}  // Not constexpr, so reaching it stops the compiler.

  const char* name_ = "";
  std::uint64_t hash_ = 0xCBF29CE484222325;  // FNV-1a
};

struct StateNames {
  static constexpr std::string_view PREFIX = "IS_", SUFFIX = "_STATE";
};
struct ActionNames {
  static constexpr std::string_view PREFIX{}, SUFFIX = "_ACTION";
};

// Declared by their owners as: static constexpr State IS_WALKING_STATE{"IS_WALKING_STATE"};
using State = Symbol<StateNames>;
using Action = Symbol<ActionNames>;

class StateMachine {
 public:
  State currentState;

  // `action` leads from `from` to `to`. A later rule for the same state and action replaces this one.
  void setRule(State from, Action action, State to);
  // `function` runs whenever an action enters `state`. The first function given for a state stays.
  void setFunctionToState(State state, std::function<void()> function);
  // Follows the current state's rule for `action`, if it has one. The function that runs may send another action.
  void performAction(Action action);
  // Moves without running a function.
  void setState(State state) { currentState = state; }

 private:
  struct Rule {
    State from;
    Action action;
    State to;
  };
  struct Entry {
    State state;
    std::function<void()> function;
  };

  Rule* findRule(State from, Action action);

  // No owner has more than a dozen of either, and a short list beats a map.
  std::vector<Rule> rules_;
  std::vector<Entry> entries_;
};

}  // namespace vormelind
