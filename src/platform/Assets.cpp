#include "platform/Assets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vormelind {

std::string_view asset(std::string_view name) {
  const std::span<const Asset> all = embeddedAssets();
  const auto found = std::ranges::find(all, name, &Asset::name);
  if (found == all.end()) throw std::out_of_range("no asset named " + std::string(name));
  return found->bytes;
}

}  // namespace vormelind
