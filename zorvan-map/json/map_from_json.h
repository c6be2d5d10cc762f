#pragma once

#include <memory>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream.h"

// A JSON map description that cannot be built; the message names the JSON
// path of the offending value.
class MapJsonError : public platform::Error {
 public:
  using platform::Error::Error;
};

// A new map from the JSON form `zrmtool dump` writes, built while the text is
// read from the stream to its end, so that text that is not JSON is refused as
// soon as it shows: objects added in order through the map's Add, doors
// through the wall's parts container.
// Ids, NextId and version are ignored; "axes": null gives a map without an
// axes system, whose location size must be 1. json::ParseError for text that
// is not JSON; unknown classes or fields, missing fields and values out of
// range are refused with MapJsonError.
std::unique_ptr<TZRMap> MapFromJson(platform::Stream& text);
