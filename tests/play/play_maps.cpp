/*
 * Builds walled rooms on a map and serializes maps to bytes in memory for tests to compare.
 */
#include "tests/play/play_maps.h"

#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/wall.h"

namespace play_testing {

void AddRoom(TZRMap& map, play::Location low, play::Location high, play::Location gap) {
  for (std::int32_t y = low.y; y <= high.y; ++y) {
    for (std::int32_t x = low.x; x <= high.x; ++x) {
      std::uint8_t sides = 0;
      // Separate tests, not else-if: a corner gets two bits, and a room one location wide gets
      // both left and right.
      if (x == low.x) sides |= 1 << sideLeft;
      if (x == high.x) sides |= 1 << sideRight;
      if (y == high.y) sides |= 1 << sideTop;
      if (y == low.y) sides |= 1 << sideBottom;
      // Inner locations get no wall; a gap off the border changes nothing.
      if (sides == 0 || play::Location{x, y} == gap) continue;
      map.Add(walls_testing::MakeWall(x, y, TZRSides::FromByte(sides)));
    }
  }
}

std::vector<std::uint8_t> RecordOf(const TZRMap& map) {
  platform::MemoryStream record;
  map.Serialize(record);
  return record.Bytes();
}

}  // namespace play_testing
