#pragma once

#include <cstdint>

#include "editor/dialogs/register_struct.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/walls/side.h"

namespace editor {

// A new wall of `wall_class` at (x, y) with the sides and no parts, onto the
// map unchecked.
void AddWall(TZRMap& map, const platform::ClassDescriptor& wall_class, std::int32_t x,
             std::int32_t y, TZRSides sides);

// The walls the wall-add dialog of `entry` asks for besides `first`, the wall
// just added: the row to the right of location (x, y) and the column upward
// of it, seCopyX and seCopyY walls long with the first one counted in both,
// each new wall with the first one's sides and no parts. They go from (x, y)
// whatever position the first wall was given, and onto the map unchecked.
void AddWallCopies(TZRMap& map, const TZRMRegisterStruct& entry, const TZRLocationObject& first,
                   std::int32_t x, std::int32_t y);

}  // namespace editor
