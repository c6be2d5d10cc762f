#pragma once

#include <cstdint>

#include "zorvan-map/map/map.h"

namespace editor {

// The axes origin each scroll bar gives at its position: the horizontal bar
// moves the map left by up to MaxX locations, the vertical bar (`from_bottom`
// steps away from its bottom end) moves it down by up to MaxY locations, as
// large as the map's axes show them. The products are taken in extended
// precision, in the order written, and rounded with halves to even.
std::int32_t HorizontalOrigin(const TZRMap& map, int position);
std::int32_t VerticalOrigin(const TZRMap& map, int from_bottom, std::int32_t image_height);

}  // namespace editor
