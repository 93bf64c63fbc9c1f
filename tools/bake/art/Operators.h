// What the signs between two values do.
#pragma once

#include "bake/art/Syntax.h"
#include "bake/art/Value.h"

namespace vormelind::art {

// `left` and `right` joined by `sign`. Throws a Mistake if it does not suit them.
Value apply(Operator sign, const Value& left, const Value& right);

}  // namespace vormelind::art
