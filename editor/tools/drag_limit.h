#pragma once

#include <QString>
#include <cstdint>

#include "editor/view/view_layers.h"

namespace editor {

// The most locations one drag may draw walls on. A view zoomed out far
// enough lets a drag span billions of them; such a drag draws nothing and
// says so rather than run out of memory.
inline constexpr std::int64_t kMostDrawnLocations = 100000;

// The locations of the rectangle, and those of its border.
std::int64_t LocationsIn(const LocationRect& rect);
std::int64_t BorderLocationsOf(const LocationRect& rect);

// What the status bar says of a drag over `count` locations.
QString TooManyLocations(std::int64_t count);

}  // namespace editor
