/*
 * Straightens a drag to one row or column and lists the locations of such a run.
 */
#include "editor/tools/location_run.h"

#include <cstdint>
#include <cstdlib>

namespace editor {

LocationRect RunOf(const LocationRect& drag) {
  // Widened first, as the distance between two 32-bit coordinates may not fit in 32 bits.
  const std::int64_t across = std::llabs(std::int64_t{drag.to.x} - drag.from.x);
  const std::int64_t up = std::llabs(std::int64_t{drag.to.y} - drag.from.y);
  LocationRect run = drag;
  if (across >= up) {
    run.to.y = drag.from.y;
  } else {
    run.to.x = drag.from.x;
  }
  return run;
}

std::vector<Location> LocationsOf(const LocationRect& run) {
  std::vector<Location> locations;
  // With 32-bit counters, a run ending at the largest coordinate would overflow on the last
  // increment.
  for (std::int64_t y = run.Bottom(); y <= run.Top(); ++y) {
    for (std::int64_t x = run.Left(); x <= run.Right(); ++x) {
      locations.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
  }
  return locations;
}

}  // namespace editor
