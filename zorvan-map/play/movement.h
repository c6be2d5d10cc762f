#pragma once

#include "zorvan-map/map/map.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/play/side_passage.h"

namespace play {

// A unit's rectangle in locations: its lower left corner and its size.
struct UnitBox {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// Where a movement ended, and along which axes a closed side stopped it.
struct Movement {
  double x = 0.0;
  double y = 0.0;
  bool stopped_x = false;
  bool stopped_y = false;
};

// Sizes and distances MoveUnit takes, in locations.
inline constexpr double kSmallestUnitSize = 1.0 / 1024;
inline constexpr double kLargestUnitSize = 1024.0;
inline constexpr double kFarthestFromOrigin = 1 << 30;

// Moves the rectangle by (dx, dy) on the map and answers where its lower left
// corner ended. It meets the sides reach meets: a side between two
// neighbouring locations is closed when a wall on either of them has it and
// does not let a unit through under the door policy, and so is the border of
// the map's limits (ClosedSides). The rectangle may touch a closed side, its
// edge on the side's line, but its inside never meets one, whichever side it
// comes from.
//
// The movement is swept along the whole way, however long: at the first
// closed side met, the component that drives into it stops and the rest
// slides along the side. Met at a corner, the smaller component stops.
// Positions and sizes are taken to the nearest 2^-20 location, a grid on
// which the sweep is exact and every position is a double exactly: a unit
// stopped at a side touches it exactly and moves away from it freely. A
// rectangle placed across a closed side is only kept from going deeper into
// it, along the axis it overlaps it least.
//
// The cost follows the locations the swept rectangle touches: each is asked
// for its walls once, through the map's location queries.
//
// std::invalid_argument when a number is not finite, a size lies outside
// kSmallestUnitSize to kLargestUnitSize, or the rectangle's corner would be
// farther than kFarthestFromOrigin from the origin along an axis.
Movement MoveUnit(const TZRMap& map, const UnitBox& box, double dx, double dy,
                  DoorPolicy policy = DoorPolicy::AsSaved);

// The same with each wall taken as what stands in for it (a play session's
// doors) and the doors as that holds them.
Movement MoveUnit(const TZRMap& map, const TZRStandIn& stand_in, const UnitBox& box, double dx,
                  double dy);

// The unit's rectangle at its exact position, moved on the map that holds it;
// on no map nothing stops it. The unit itself does not move: a game's tick
// moves it to the answer.
Movement MoveUnit(const TZRUnit& unit, double dx, double dy,
                  DoorPolicy policy = DoorPolicy::AsSaved);

}  // namespace play
