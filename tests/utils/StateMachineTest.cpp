/*
 * Pins down what a StateMachine does with a rule or a function that is set twice, and with an
 * action performed from inside a state's function.
 */
#include "utils/StateMachine.h"

#include <gtest/gtest.h>

namespace vormelind {
namespace {

constexpr State IS_SHUT_STATE{"IS_SHUT_STATE"};
constexpr State IS_OPEN_STATE{"IS_OPEN_STATE"};
constexpr State IS_BROKEN_STATE{"IS_BROKEN_STATE"};
constexpr Action PUSH_ACTION{"PUSH_ACTION"};
constexpr Action KICK_ACTION{"KICK_ACTION"};

TEST(StateMachine, FollowsTheLastRuleAndCallsTheFirstFunction) {
  StateMachine door;
  std::string calls;
  door.setRule(IS_SHUT_STATE, PUSH_ACTION, IS_BROKEN_STATE);
  door.setRule(IS_SHUT_STATE, PUSH_ACTION, IS_OPEN_STATE);
  door.setFunctionToState(IS_OPEN_STATE, [&] { calls += "first"; });
  door.setFunctionToState(IS_OPEN_STATE, [&] { calls += "second"; });
  // Setting the state directly must not call its function, and a push has no rule from here, so
  // nothing may be called yet.
  door.setState(IS_OPEN_STATE);
  door.performAction(PUSH_ACTION);
  EXPECT_EQ(calls, "");

  door.setState(IS_SHUT_STATE);
  door.performAction(PUSH_ACTION);
  EXPECT_EQ(door.currentState, IS_OPEN_STATE);
  EXPECT_EQ(calls, "first");
}

TEST(StateMachine, AFunctionMayMoveOn) {
  StateMachine door;
  door.setRule(IS_SHUT_STATE, PUSH_ACTION, IS_OPEN_STATE);
  door.setRule(IS_OPEN_STATE, KICK_ACTION, IS_BROKEN_STATE);
  // The kick comes while the push is still being performed. Its rule starts from the open state,
  // so the machine must have changed state before it calls the function, and must not overwrite
  // the result afterwards.
  door.setFunctionToState(IS_OPEN_STATE, [&] { door.performAction(KICK_ACTION); });
  door.setState(IS_SHUT_STATE);
  door.performAction(PUSH_ACTION);
  EXPECT_EQ(door.currentState, IS_BROKEN_STATE);
}

}  // namespace
}  // namespace vormelind
