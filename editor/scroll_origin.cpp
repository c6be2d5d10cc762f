/*
 * Turns scroll positions, read as percentages of the map's size, into axes origins.
 */
#include "editor/scroll_origin.h"

#include "platform/numbers.h"

namespace editor {

std::int32_t HorizontalOrigin(const TZRMap& map, int position) {
  const long double shift =
      static_cast<long double>(position) / 100 * map.MaxX() * map.LocationSize();
  // Position 50 with MaxX 40 and location size 10 shifts by 200, so the origin is -200.
  return platform::WrapSub(0, platform::RoundToInt32(shift));
}

std::int32_t VerticalOrigin(const TZRMap& map, int from_bottom, std::int32_t image_height) {
  const long double shift =
      static_cast<long double>(from_bottom) / 100 * map.MaxY() * map.LocationSize();
  return platform::WrapAdd(platform::RoundToInt32(shift), image_height);
}

}  // namespace editor
