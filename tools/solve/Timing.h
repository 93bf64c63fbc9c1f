// Turns a solution that merely works into one that a person can play.
#pragma once

#include "solve/Sandbox.h"

namespace vormelind {

// Nobody swipes before they have seen the room.
inline constexpr int FIRST_FRAME_FOR_A_PERSON = Level::INTRO_FRAMES + 15;
// From the exit to the win, with frames to spare.
inline constexpr int CHEERING_FRAMES = 45;

// Moves each swipe to the middle of the time in which it works. False if mistimed swipes then still spoil the win.
bool easeTiming(Sandbox& sandbox, Solution& solution, int mixes);

// A line for each swipe: where Brumo is, and how much earlier or later it could come.
std::vector<std::string> describeTiming(Sandbox& sandbox, const Solution& solution);

}  // namespace vormelind
