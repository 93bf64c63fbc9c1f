// The rules that a level of the game must keep, as far as they can be seen without playing it.
#pragma once

#include "levels/layout/Layout.h"

namespace vormelind {

// Throws a SourceError, with the line and the cell, for the first rule that the layout breaks as that level.
void checkLayout(const Layout& layout, int level);

}  // namespace vormelind
