#pragma once

#include <cstdint>

#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/axes_system.h"

namespace editor {

// A point of the map as the location it lies in and where in it: x and y
// run from the location's left and bottom edges (0) to its right and top
// edges (1), in map space, whichever way the axes turn it on the screen.
struct LocationPoint {
  Location location;
  double x;
  double y;
  bool operator==(const LocationPoint&) const = default;
};

// The point under a pixel of the map image, in the location that
// ScreenToLocation gives; a pixel on a border that location owns lies at 0 or
// 1. The float errors for a location size of 0.
LocationPoint ScreenToLocationPoint(const TZRAxesSystem& axes, std::int32_t location_size,
                                    std::int32_t pixel_x, std::int32_t pixel_y);

}  // namespace editor
