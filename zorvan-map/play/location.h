#pragma once

#include <cstdint>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/walls/side.h"

namespace play {

// One location of a map's grid: column x, row y.
struct Location {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const Location&, const Location&) = default;
};

// Whether the location lies within the map's limits, 0 to MaxX and 0 to MaxY.
inline bool WithinLimits(const TZRMap& map, Location at) {
  return at.x >= 0 && at.y >= 0 && at.x <= map.MaxX() && at.y <= map.MaxY();
}

// The location across the side; y grows upward, so the top side leads to the
// next row. Past the int32 range it wraps, far outside any map's limits.
constexpr Location Neighbour(Location at, TZRSide side) {
  switch (side) {
    case sideLeft:
      return {platform::WrapSub(at.x, 1), at.y};
    case sideRight:
      return {platform::WrapAdd(at.x, 1), at.y};
    case sideTop:
      return {at.x, platform::WrapAdd(at.y, 1)};
    case sideBottom:
      return {at.x, platform::WrapSub(at.y, 1)};
  }
  return at;
}

// The neighbour's side that lies on the same line as this one.
constexpr TZRSide FacingSide(TZRSide side) {
  switch (side) {
    case sideLeft:
      return sideRight;
    case sideRight:
      return sideLeft;
    case sideTop:
      return sideBottom;
    case sideBottom:
      return sideTop;
  }
  return side;
}

}  // namespace play
