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

// Tells the system that the program will not read these bytes again soon, once it holds them in another form, so that
// it may take back the memory of the pages that lie wholly within them. They are the program's own file, so a later
// read finds them as they were.
void returnPages(std::string_view bytes);

}  // namespace vormelind
