// Recordings as the bytes of the files that the game plays.
#pragma once

#include <string>

#include "Samples.h"

namespace vormelind {

// A 16-bit WAV file of one channel.
std::string encodeWav(const Samples& samples);

// An Ogg Vorbis file that decodes to exactly as many samples. Throws std::runtime_error if the encoder refuses.
std::string encodeOgg(const Recording& recording);

}  // namespace vormelind
