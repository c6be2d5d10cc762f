#pragma once

#include <cstdint>

#include "zorvan-map/map/axes_system.h"

namespace editor {

// A location of the grid: column and row.
struct Location {
  std::int32_t x;
  std::int32_t y;
  bool operator==(const Location&) const = default;
};

// The location under a pixel of the map image: the pixel in map space,
// divided by the location size, less one half, rounded with halves to even.
// The float errors for a location size of 0.
Location ScreenToLocation(const TZRAxesSystem& axes, std::int32_t location_size,
                          std::int32_t pixel_x, std::int32_t pixel_y);

}  // namespace editor
