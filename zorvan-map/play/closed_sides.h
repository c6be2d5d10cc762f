#pragma once

#include <cstdint>

#include "zorvan-map/map/map.h"
#include "zorvan-map/play/location.h"
#include "zorvan-map/play/location_bytes.h"
#include "zorvan-map/play/side_passage.h"

namespace play {

// The closed sides of a map's grid as a unit moving over it meets them. A
// side between two neighbouring locations is closed when a wall on either of
// them has it and does not let a unit through under the door policy
// (SidePassable), as reach takes it, and when one of the two lies within the
// map's limits and the other does not: the limits bound a walk as they bound
// reach. The walls of a location are asked once, when first needed, through
// the map's location queries, each wall as what stands in for it when there
// is a stand-in.
class ClosedSides {
 public:
  ClosedSides(const TZRMap& map, DoorPolicy policy, const TZRStandIn* stand_in = nullptr)
      : map_(map),
        policy_(policy),
        stand_in_(stand_in),
        sides_(std::int64_t{map.MaxX()} + 1, std::int64_t{map.MaxY()} + 1) {}

  // The side on the line x = column, between (column - 1, row) and (column, row).
  bool Vertical(std::int32_t column, std::int32_t row);
  // The side on the line y = row, between (column, row - 1) and (column, row).
  bool Horizontal(std::int32_t column, std::int32_t row);

 private:
  // Bit n when a wall on the location stops a unit at the side with ordinal
  // n; kKnown once the location's walls were asked.
  static constexpr std::uint8_t kKnown = 0x10;
  std::uint8_t WallSides(Location at);
  bool Closed(Location at, TZRSide side);

  const TZRMap& map_;
  DoorPolicy policy_;
  const TZRStandIn* stand_in_;
  LocationBytes sides_;
};

}  // namespace play
