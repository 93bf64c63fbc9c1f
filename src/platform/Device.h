// All that the game knows of the machine that it runs on. The window and the replay tool each supply one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Speaker.h"
#include "platform/Storage.h"
#include "utils/Geometry.h"

namespace vormelind {

struct Device {
  Size screen;           // In device pixels.
  std::string language;  // The first that the player prefers, as "pt-BR"; it may be empty.
  std::uint64_t seed = 0;
  Speaker& speaker;
  Storage storage;
  std::function<void(const std::string& address)> openAddress;
};

}  // namespace vormelind
