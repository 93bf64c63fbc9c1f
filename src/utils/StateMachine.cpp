/*
 * Keeps rules and entry functions in two lists that are searched from the front. An action looks
 * up the rule for the current state, moves, and then runs the new state's function, if there is
 * one.
 */
#include "utils/StateMachine.h"

#include <algorithm>

#include "utils/Log.h"

namespace vormelind {

void StateMachine::setRule(State from, Action action, State to) {
  if (Rule* const rule = findRule(from, action)) {
    rule->to = to;
  } else {
    rules_.push_back({from, action, to});
  }
}

void StateMachine::setFunctionToState(State state, std::function<void()> function) {
  if (std::ranges::count(entries_, state, &Entry::state) == 0) entries_.push_back({state, std::move(function)});
}

void StateMachine::performAction(Action action) {
  const Rule* const rule = findRule(currentState, action);
  // An action that is known in some other state is ignored silently; only one that no rule
  // mentions is logged.
  if (!rule) {
    if (std::ranges::count(rules_, action, &Rule::action) == 0) Log.Debug("WARNING! Wrong action typed");
    return;
  }
  // The state changes before the function runs, so an action sent from inside it starts from the
  // new state.
  currentState = rule->to;
  const auto entry = std::ranges::find(entries_, currentState, &Entry::state);
  if (entry != entries_.end()) entry->function();
}

StateMachine::Rule* StateMachine::findRule(State from, Action action) {
  const auto found =
      std::ranges::find_if(rules_, [&](const Rule& rule) { return rule.from == from && rule.action == action; });
  return found == rules_.end() ? nullptr : &*found;
}

}  // namespace vormelind
