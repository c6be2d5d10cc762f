#pragma once

#include <cstdint>

#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall.h"

namespace play {

// How the doors of a map are taken when asking where a unit can go.
enum class DoorPolicy { AsSaved, Open, Closed };

// Whether the wall lets a unit through the side. As saved, this is the
// wall's CanPass: a side the wall lacks never stops a unit, and a side it has
// lets a unit through only where an open door lies in it. The other policies
// take every door of the wall as open or as closed; parts that are not doors
// answer for themselves.
bool SidePassable(const TZRWall& wall, TZRSide side, DoorPolicy policy);

// A location's closed sides are a byte, bit n for the side with ordinal n.
constexpr std::uint8_t SideBit(TZRSide side) {
  return static_cast<std::uint8_t>(1u << side);
}

// The sides the wall does not let a unit through under the policy.
std::uint8_t SidesClosedBy(const TZRWall& wall, DoorPolicy policy);

}  // namespace play
