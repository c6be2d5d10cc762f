#pragma once

#include <cstdint>
#include <optional>

#include "editor/view/view_layers.h"
#include "zorvan-map/map/axes_system.h"

namespace editor {

// The locations whose middle lies on a picture of `width` x `height` pixels
// drawn through `axes`; nothing when no location's middle does, or the axes
// place none.
std::optional<LocationRect> ShownLocations(const TZRAxesSystem& axes, std::int32_t location_size,
                                           int width, int height);

// The location of `shown` nearest to `at`.
Location NearestIn(const LocationRect& shown, Location at);

}  // namespace editor
