// What Game runs: one screen at a time, and the fade between two.
#pragma once

#include <string_view>

namespace vormelind {

class Game;

class IState {
 public:
  virtual ~IState() = default;

  virtual void enterState(Game& game) = 0;
  // Once a frame.
  virtual void updateState(Game& game) = 0;
  // For what has to be undone in a certain order. The rest is left to the destructor, which follows at once.
  virtual void exitState(Game& /*game*/) {}
};

// A screen is made anew for every visit, after the one before it has been destroyed.
// It calls its own enter hook of Game from enterState, and its update hook from the end of updateState.
class Screen : public IState {
 public:
  static constexpr int NO_CHOICE = -1;

  bool GET_OUT_FLAG = false;  // Asks to leave. Game clears it when it starts the fade.
  int choice = NO_CHOICE;     // Where to; each screen names its own choices.

  // The name of its class.
  virtual std::string_view name() const = 0;

 protected:
  void leave(int where) {
    choice = where;
    GET_OUT_FLAG = true;
  }
};

}  // namespace vormelind
