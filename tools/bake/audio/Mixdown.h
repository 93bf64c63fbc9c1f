// From a score to a finished recording at the loudness that it asks for.
#pragma once

#include "Score.h"

namespace vormelind {

// The game plays effects at 0.4 and music at 0.3, so three effects over the music stay just below full scale.
inline constexpr double EFFECT_CEILING = 0.64;
inline constexpr double MUSIC_CEILING = 0.72;

// One channel that ends in silence. Throws SourceError if it is silent or would pass its ceiling.
Recording mixEffect(const Score& score);

// Two channels; what rings on past the end of a loop is heard at its start. Throws as mixEffect does.
Recording mixMusic(const Score& score);

}  // namespace vormelind
