#include "utils/Marker.h"

#include <charconv>
#include <limits>

#include "utils/Geometry.h"

namespace vormelind {

int getParam(std::string_view name, int field) {
  for (; field > 0; --field) {
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos) return 0;
    name.remove_prefix(separator + 1);
  }
  name = name.substr(0, name.find('_'));
  // A decimal number may carry a plus sign, which the parser below does not take; a second sign stays an error.
  if (name.starts_with('+') && !name.starts_with("+-") && !name.starts_with("++")) name.remove_prefix(1);
  double value = 0;
  const char* const end = name.data() + name.size();
  const bool isNumber = std::from_chars(name.data(), end, value).ptr == end;
  return isNumber && std::abs(value) <= std::numeric_limits<int>::max() ? wholePart(value) : 0;
}

}  // namespace vormelind
