#pragma once

#include <memory>
#include <string>

#include "map/map.h"
#include "platform/error.h"
#include "tools/json.h"

// A JSON map description that cannot be built; the message names the JSON
// path of the offending value.
class MapJsonError : public platform::Error {
 public:
  using platform::Error::Error;
};

// The map as the model holds it: header values after reading, limits, axes
// (null when none) and every object in list order, one per line.
std::string MapToJson(const TZRMap& map);

// A new map from that form: objects added in order through the map's Add,
// doors through the wall's parts container. Ids, NextId and version are
// ignored; unknown classes or fields, missing fields and values out of range
// are refused with MapJsonError.
std::unique_ptr<TZRMap> MapFromJson(const json::Value& document);
