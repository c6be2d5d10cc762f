#pragma once

#include <optional>
#include <string>

#include "zorvan-map/map/map.h"
#include "zorvan-map/play/location.h"

// "X,Y" as two int32 numbers, nothing else around them.
std::optional<play::Location> ParseLocation(const std::string& text);
// The location as "X,Y".
std::string LocationText(play::Location at);
// The map's limits as "0..MaxX, 0..MaxY".
std::string LimitsText(const TZRMap& map);
