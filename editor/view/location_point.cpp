/*
 * Splits the map point under a pixel into its location and the position inside it, by taking the
 * location from the coordinate measured in locations.
 */
#include "editor/view/location_point.h"

#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

double Within(double map_coordinate, std::int32_t location_size, std::int32_t location) {
  const long double ratio = platform::Divide(static_cast<long double>(map_coordinate),
                                             static_cast<long double>(location_size));
  // Map coordinate 25 with a location size of 10 is 2.5 locations; less location 2, that leaves
  // 0.5, the middle.
  return static_cast<double>(ratio - location);
}

}  // namespace

LocationPoint ScreenToLocationPoint(const TZRAxesSystem& axes, std::int32_t location_size,
                                    std::int32_t pixel_x, std::int32_t pixel_y) {
  const Location at = ScreenToLocation(axes, location_size, pixel_x, pixel_y);
  return {at, Within(axes.ScreenToMapX(pixel_x), location_size, at.x),
          Within(axes.ScreenToMapY(pixel_y), location_size, at.y)};
}

}  // namespace editor
