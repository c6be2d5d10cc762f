#pragma once

#include <memory>
#include <vector>

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/map/map.h"

namespace editor {

// A copy of the object read from its record, standing on no map, with its
// number; a wall's parts come with it, with theirs.
std::unique_ptr<TZRLocationObject> CopyOf(const TZRLocationObject& object);

// Copies of the objects, in their order, moved so that the lower left corner
// of their locations is location (0, 0).
std::vector<std::unique_ptr<TZRLocationObject>> CopiesFromCorner(
    const std::vector<TZRLocationObject*>& objects);

// Every object of the map, taken off it in map order.
std::vector<std::unique_ptr<TZRLocationObject>> TakeAllObjects(TZRMap& map);

}  // namespace editor
