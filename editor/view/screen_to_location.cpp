/*
 * Finds the grid location under a picture pixel, taking each axis separately through map space.
 */
#include "editor/view/screen_to_location.h"

#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

std::int32_t LocationOf(double map_coordinate, std::int32_t location_size) {
  // With a location size of 100, coordinate 260 gives 2.1 and so 2; the edges 200 and 300 give 1.5
  // and 2.5, and both round to 2.
  const long double ratio = platform::Divide(static_cast<long double>(map_coordinate),
                                             static_cast<long double>(location_size));
  return platform::RoundToInt32(ratio - 0.5L);
}

}  // namespace

Location ScreenToLocation(const TZRAxesSystem& axes, std::int32_t location_size,
                          std::int32_t pixel_x, std::int32_t pixel_y) {
  const std::int32_t column = LocationOf(axes.ScreenToMapX(pixel_x), location_size);
  const std::int32_t row = LocationOf(axes.ScreenToMapY(pixel_y), location_size);
  return Location{column, row};
}

}  // namespace editor
