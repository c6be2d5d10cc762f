#include "zorvan-map/play/location_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using play::Location;
using play::LocationBytes;

constexpr std::int64_t kWidest = std::int64_t{1} << 31;

// Every location of a walk keeps its own byte, whatever the shape of the
// grid, and a walk along a grid one or two locations wide keeps about a byte
// per location rather than a square tile's worth.
TEST(LocationBytes, EachLocationKeepsItsByteInTilesShapedLikeTheGrid) {
  const auto row = [](std::int32_t y) {
    std::vector<Location> walk;
    for (std::int32_t x = INT32_MAX; x > INT32_MAX - 4096; --x) walk.push_back({x, y});
    return walk;
  };
  const auto column = [](std::int32_t x) {
    std::vector<Location> walk;
    for (std::int32_t y = 0; y < 4096; ++y) walk.push_back({x, y});
    return walk;
  };
  std::vector<Location> two_rows = row(0);
  for (const Location at : row(1)) two_rows.push_back(at);
  std::vector<Location> square;
  for (std::int32_t y = 0; y < 64; ++y) {
    for (std::int32_t x = 0; x < 64; ++x) square.push_back({x, y});
  }
  const struct {
    const char* what;
    std::int64_t columns, rows;
    std::vector<Location> walk;
    std::size_t most_kept;
  } cases[] = {
      {"one row", kWidest, 1, row(0), 4096 + 256},
      {"two rows", kWidest, 2, two_rows, 2 * 4096 + 256},
      {"one column", 1, kWidest, column(0), 4096 + 256},
      {"three columns", 3, kWidest, column(2), 4 * 4096 + 256},
      {"a square on a wide grid", kWidest, kWidest, square, 64 * 64},
      {"a row on a wide grid", kWidest, kWidest, row(5), 16 * 4096 + 256},
  };
  for (const auto& c : cases) {
    LocationBytes bytes(c.columns, c.rows);
    std::uint8_t value = 1;
    for (const Location at : c.walk) {
      bytes.At(at) = value;
      value = static_cast<std::uint8_t>(value % 255 + 1);
    }
    value = 1;
    for (const Location at : c.walk) {
      ASSERT_EQ(bytes.Get(at), value) << c.what << ": " << at.x << ", " << at.y;
      value = static_cast<std::uint8_t>(value % 255 + 1);
    }
    EXPECT_EQ(bytes.Get({c.walk.front().x, c.walk.front().y - 1}), 0) << c.what;
    EXPECT_LE(bytes.Capacity(), c.most_kept) << c.what;
  }
}

}  // namespace
