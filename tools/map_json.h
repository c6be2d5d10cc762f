#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/stream.h"

// The map as the model holds it: header values after reading, limits, axes
// (null for a map without an axes system) and every object in list order,
// one per line. Written object by object, so that a map of any size is
// dumped in little memory beyond its own.
void WriteMapJson(const TZRMap& map, std::ostream& out);
std::string MapToJson(const TZRMap& map);
// One object as the dump writes it, on one line.
std::string ObjectJson(const TZRLocationObject& object);

// A member `dump` writes for an object: its JSON name and its value as JSON
// text.
struct JsonMember {
  std::string_view name;
  std::string value;
};

// The members `dump` writes for an object after its class, id, x and y, but
// a wall's parts: a wall's sides, a unit's velocity and exact position.
std::vector<JsonMember> ObjectMembers(const TZRLocationObject& object);

// The record `build` writes: the model's own, or for a map without an axes
// system the record of version 1, which holds none, so that such a map opens
// as it did.
void WriteMapRecord(const TZRMap& map, platform::Stream& stream);
