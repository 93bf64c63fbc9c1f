// The baked files, which are part of the program.
#pragma once

#include <span>
#include <string_view>

namespace vormelind {

struct Asset {
  std::string_view name;  // Its path in the build's assets folder, as "sounds/SoundLogo.wav".
  std::string_view bytes;
};

// All of them. The build writes the definition.
std::span<const Asset> embeddedAssets();

// The bytes of one. Asking for one that is not there is a bug, and throws.
std::string_view asset(std::string_view name);

}  // namespace vormelind
