// A picture of the game without a window.
#pragma once

#include "display/Stage.h"

namespace vormelind {

// What a screen of that size shows of `stage`, which was laid out for it, and whose picture is `logical` pixels large.
Bitmap takeScreenshot(const Stage& stage, Size logical, Size screen);

}  // namespace vormelind
