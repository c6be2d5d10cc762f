#pragma once

#include <vector>

#include "editor/view/view_layers.h"
#include "zorvan-map/map/map.h"

namespace editor {

// The objects standing on a location of the area, in no particular order.
// A small area asks the map location by location, a large one walks the map
// once, so the cost follows the smaller of the two.
std::vector<TZRLocationObject*> ObjectsIn(const TZRMap& map, const LocationRect& area);

// Every object of the map, in map order.
std::vector<TZRLocationObject*> AllObjects(const TZRMap& map);

}  // namespace editor
