#include "zorvan-map/platform/same_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Every length the short paths take and some beyond, with a difference at
// each place in turn: a compare of overlapping words must miss none.
TEST(SameBytes, FindsADifferenceAtEveryPlaceOfEveryLength) {
  std::array<std::uint8_t, 40> a{};
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(i * 7 + 1);
  for (std::size_t count = 0; count <= 33; ++count) {
    std::array<std::uint8_t, 40> b = a;
    EXPECT_TRUE(platform::SameBytes(a.data(), b.data(), count)) << count;
    for (std::size_t at = 0; at < count; ++at) {
      b[at] ^= 0x80;
      EXPECT_FALSE(platform::SameBytes(a.data(), b.data(), count)) << count << " " << at;
      b[at] ^= 0x80;
    }
    // Bytes beyond the count are not compared.
    b[count] ^= 0xFF;
    EXPECT_TRUE(platform::SameBytes(a.data(), b.data(), count)) << count;
  }
}

}  // namespace
