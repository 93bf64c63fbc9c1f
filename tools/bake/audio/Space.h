// What a place does to a sound: the echo from a far wall, and the ring of a room.
#pragma once

#include "Samples.h"

namespace vormelind {

// Adds to `mix` the repeats of `sent`, `seconds` apart, each duller than the last and from the other side.
void addEcho(const Samples& sent, double seconds, double feedback, Recording& mix);

// Adds to `mix` the reverberation of `sent`, which dies away in `seconds`.
void addRoom(const Samples& sent, double seconds, Recording& mix);

}  // namespace vormelind
