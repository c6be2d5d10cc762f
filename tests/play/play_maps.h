#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/walls/walls_fixture.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/play/door_toggle.h"
#include "zorvan-map/play/location.h"

namespace play {

// Locations in test messages as "(x, y)".
inline void PrintTo(const Location& at, std::ostream* out) {
  *out << "(" << at.x << ", " << at.y << ")";
}

inline void PrintTo(const ToggledDoor& door, std::ostream* out) {
  PrintTo(door.wall, out);
  *out << " sides " << int{door.sides.Byte()} << (door.closed ? " closed" : " open");
}

}  // namespace play

namespace play_testing {

// Walls on the border of the rectangle from `low` to `high`, each with the
// rectangle's edges it lies on, closing it as a designer draws a room; the
// location `gap` is left without a wall.
void AddRoom(TZRMap& map, play::Location low, play::Location high, play::Location gap);

// The map's record, as a file holds it.
std::vector<std::uint8_t> RecordOf(const TZRMap& map);

}  // namespace play_testing
