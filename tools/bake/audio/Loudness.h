// How loud a recording is: to the ear in LUFS (ITU-R BS.1770, without the gate), and at its highest sample.
#pragma once

#include "Samples.h"

namespace vormelind {

// The loudness of the whole of a piece of music. One channel counts as coming from both speakers.
double averageLoudness(const Recording& recording);

// The loudness of the loudest tenth of a second, which is how loud a short effect seems.
double burstLoudness(const Recording& recording);

// The distance from zero of the furthest sample.
double peakOf(const Recording& recording);

}  // namespace vormelind
