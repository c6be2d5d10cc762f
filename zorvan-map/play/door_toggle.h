#pragma once

#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/play/location.h"
#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall.h"

namespace play {

// A door that a toggle changed: where its wall stands, the sides of the wall
// it lies in, and whether it is closed now.
struct ToggledDoor {
  Location wall;
  TZRSides sides;
  bool closed = false;

  friend bool operator==(const ToggledDoor&, const ToggledDoor&) = default;
};

// Opens the doors around the location when one of them is closed, and closes
// them all when every one is open; answers the doors that changed, those of
// the location's own walls first, then those of its neighbours to the left,
// right, top and bottom, each wall's in the order of its parts. The doors
// around a location lie in the sides of the walls on it and in the facing
// sides of the walls on its four neighbours (the right side of the wall to
// its left, and so on). A door counts only in a side its wall has: in any
// other it lets nothing through that the wall would stop, and it is not drawn.
std::vector<ToggledDoor> ToggleDoorsAround(TZRMap& map, Location at);

// A door that a toggle changes: its wall on the map, its place among the
// wall's parts, and what the toggle makes of it.
struct DoorChange {
  TZRWall* wall;
  std::int32_t part;
  ToggledDoor toggled;
};

// What ToggleDoorsAround would change, in its order, with each wall on the
// map taken as what stands in for it; nothing is changed.
std::vector<DoorChange> DoorChangesAround(const TZRMap& map, Location at,
                                          const TZRStandIn& stand_in);

}  // namespace play
