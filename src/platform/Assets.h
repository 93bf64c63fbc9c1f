// The baked files, which are part of the program.
#pragma once

#include <cstddef>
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

// Copies `count` of the bytes of one, from `at` on, into `into`: read from the program's file where it can be, so that
// none of its pages need come into the program's memory, since the system may bring in a great many pages round the one
// that is touched. For what is read over and over, as a track that plays, or once and kept in another form.
void readAsset(std::string_view bytes, std::size_t at, std::size_t count, char* into);

// Tells the system that the program will not read these bytes again soon, once it holds them in another form, so that
// it may take back the memory of the pages that lie wholly within them. They are the program's own file, so a later
// read finds them as they were.
void returnPages(std::string_view bytes);

}  // namespace vormelind
