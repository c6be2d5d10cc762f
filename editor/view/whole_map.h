#pragma once

#include <optional>
#include <utility>

#include "editor/view/view_axes.h"
#include "zorvan-map/map/map.h"

namespace editor {

// The map units from location 0 to the far side of MaxX, and of MaxY.
std::pair<long double, long double> LimitsExtent(const TZRMap& map);

// The closest zoom level at which the map's whole limits show with their
// borders on a picture of `width` x `height` pixels: its last column and the
// margin row below the map's image are the farthest pixels that do.
std::optional<int> WholeMapLevel(const ViewAxes& axes, const TZRMap& map, int width, int height);

}  // namespace editor
