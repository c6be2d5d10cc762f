#pragma once

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/stream.h"

// Writes the map record of version 1, as writers before axes systems made it:
// the header without Id, the children without NextId, then MaxX and MaxY; no
// location size and no axes record. Reading it gives location size 1 and
// leaves the reader's axes system as it is, so the editor shows such a map
// through its own axes. The children are written as the model writes them.
void SerializeVersion1(const TZRMap& map, platform::Stream& stream);
