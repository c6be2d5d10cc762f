#pragma once

#include <ostream>
#include <string>

#include "zorvan-map/map/map.h"

// The map as text made for diffs (`dump --text`): one line per object,
// sorted by location, with its items and without ids
// ("TZRWall 2,3 sides L,T door L closed"), then the map's fields, one a line.
// Saving, reopening and saving again leaves it unchanged. Written line by
// line.
void WriteMapText(const TZRMap& map, std::ostream& out);
std::string MapToText(const TZRMap& map);
