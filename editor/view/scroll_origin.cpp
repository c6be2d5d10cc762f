#include "editor/view/scroll_origin.h"

#include <cmath>

#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

// Screen pixels per map pixel: the map is shown larger when zoomed in. Axes
// that cannot show the map scroll as at scale 1.
long double Magnification(double scale) {
  const long double size = std::fabs(static_cast<long double>(scale));
  return std::isfinite(size) && size > 0 ? 1 / size : 1;
}

}  // namespace

std::int32_t HorizontalOrigin(const TZRMap& map, int position) {
  const long double magnification =
      map.AxesSystem() != nullptr ? Magnification(map.AxesSystem()->ScaleX()) : 1;
  const long double shift =
      static_cast<long double>(position) / 100 * map.MaxX() * map.LocationSize() * magnification;
  return platform::WrapSub(0, platform::RoundToInt32(shift));
}

std::int32_t VerticalOrigin(const TZRMap& map, int from_bottom, std::int32_t image_height) {
  const long double magnification =
      map.AxesSystem() != nullptr ? Magnification(map.AxesSystem()->ScaleY()) : 1;
  const long double shift =
      static_cast<long double>(from_bottom) / 100 * map.MaxY() * map.LocationSize() * magnification;
  return platform::WrapAdd(platform::RoundToInt32(shift), image_height);
}

}  // namespace editor
