#pragma once

#include <optional>
#include <string>

#include "zorvan-map/map/map.h"

// Why a map read from a file cannot be painted or edited, or nothing: an axes
// scale of 0 that nothing can be divided by, or one that is not a finite
// number. Only axes the record held are judged; a record before version 2
// holds none, and whoever shows such a map gives it axes of its own.
std::optional<std::string> WhyMapIsUnusable(const TZRMap& map);
