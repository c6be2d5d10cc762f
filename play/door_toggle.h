#pragma once

#include "map/map.h"
#include "play/location.h"

namespace play {

// Opens the doors around the location when one of them is closed, and closes
// them all when every one is open; answers how many doors changed. The doors
// around a location lie in the sides of the walls on it and in the facing
// sides of the walls on its four neighbours (the right side of the wall to
// its left, and so on). A door counts only in a side its wall has: in any
// other it lets nothing through that the wall would stop, and it is not drawn.
int ToggleDoorsAround(TZRMap& map, Location at);

}  // namespace play
