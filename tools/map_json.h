#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream.h"

// A JSON map description that cannot be built; the message names the JSON
// path of the offending value.
class MapJsonError : public platform::Error {
 public:
  using platform::Error::Error;
};

// The map as the model holds it: header values after reading, limits, axes
// (null for a map without an axes system) and every object in list order,
// one per line. Written object by object, so that a map of any size is
// dumped in little memory beyond its own.
void WriteMapJson(const TZRMap& map, std::ostream& out);
std::string MapToJson(const TZRMap& map);

// A member `dump` writes for an object: its JSON name and its value as JSON
// text.
struct JsonMember {
  std::string_view name;
  std::string value;
};

// The members `dump` writes for an object after its class, id, x and y, but
// a wall's parts: a wall's sides, a unit's velocity and exact position.
std::vector<JsonMember> ObjectMembers(const TZRLocationObject& object);

// A new map from that form, built while the text is read from the stream to
// its end, so that text that is not JSON is refused as soon as it shows:
// objects added in order through the map's Add, doors through the wall's
// parts container.
// Ids, NextId and version are ignored; "axes": null gives a map without an
// axes system, whose location size must be 1. json::ParseError for text that
// is not JSON; unknown classes or fields, missing fields and values out of
// range are refused with MapJsonError.
std::unique_ptr<TZRMap> MapFromJson(platform::Stream& text);

// The record `build` writes: the model's own, or for a map without an axes
// system the record of version 1, which holds none, so that such a map opens
// as it did.
void WriteMapRecord(const TZRMap& map, platform::Stream& stream);
