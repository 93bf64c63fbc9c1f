// The embedded files read from the program's file are the very bytes that lie in its memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/Assets.h"

namespace vormelind {
namespace {

TEST(Assets, ReadFromTheProgramsFileAsTheyLieInMemory) {
  constexpr std::size_t PAGE = 4096;
  for (const Asset& each : embeddedAssets()) {
    const std::size_t size = each.bytes.size();
    if (size == 0) continue;
    // The whole, a piece across a page's edge, the last byte, and nothing.
    const std::pair<std::size_t, std::size_t> pieces[] = {
        {0, size}, {size / 3, std::min(size - size / 3, PAGE + 3)}, {size - 1, 1}, {size, 0}};
    for (const auto& [at, count] : pieces) {
      std::string read(count, '\0');
      readAsset(each.bytes, at, count, read.data());
      EXPECT_EQ(read, each.bytes.substr(at, count)) << each.name << " from " << at;
      returnPages(each.bytes);
      EXPECT_EQ(read, each.bytes.substr(at, count)) << each.name << " from " << at << ", its pages given back";
    }
  }
}

}  // namespace
}  // namespace vormelind
