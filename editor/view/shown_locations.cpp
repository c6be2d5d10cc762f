#include "editor/view/shown_locations.h"

#include <algorithm>
#include <functional>

#include "zorvan-map/platform/error.h"

namespace editor {
namespace {

// The run of whole numbers from `low` to `high` (widened by one each way, as
// the corners' locations may round either way) whose middles `on_picture`
// accepts; nothing when none does.
std::optional<std::pair<std::int32_t, std::int32_t>> Run(
    std::int64_t low, std::int64_t high, const std::function<bool(std::int64_t)>& on_picture) {
  low = std::max<std::int64_t>(low - 1, INT32_MIN);
  high = std::min<std::int64_t>(high + 1, INT32_MAX);
  while (low <= high && !on_picture(low)) ++low;
  while (high >= low && !on_picture(high)) --high;
  if (low > high) return std::nullopt;
  return std::pair{static_cast<std::int32_t>(low), static_cast<std::int32_t>(high)};
}

}  // namespace

std::optional<LocationRect> ShownLocations(const TZRAxesSystem& axes, std::int32_t location_size,
                                           int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  try {
    const Location a = ScreenToLocation(axes, location_size, 0, 0);
    const Location b = ScreenToLocation(axes, location_size, width - 1, height - 1);
    // A middle the axes cannot place lies on no picture.
    const auto on_picture = [&](std::int64_t n, bool across) {
      const double middle = (static_cast<double>(n) + 0.5) * location_size;
      try {
        const std::int32_t pixel = across ? axes.MapToScreenX(middle) : axes.MapToScreenY(middle);
        return pixel >= 0 && pixel < (across ? width : height);
      } catch (const platform::Error&) {
        return false;
      }
    };
    const auto columns = Run(std::min(a.x, b.x), std::max(a.x, b.x),
                             [&](std::int64_t x) { return on_picture(x, true); });
    const auto rows = Run(std::min(a.y, b.y), std::max(a.y, b.y),
                          [&](std::int64_t y) { return on_picture(y, false); });
    if (!columns || !rows) return std::nullopt;
    return LocationRect{{columns->first, rows->first}, {columns->second, rows->second}};
  } catch (const platform::Error&) {
    return std::nullopt;
  }
}

Location NearestIn(const LocationRect& shown, Location at) {
  return {std::clamp(at.x, shown.Left(), shown.Right()),
          std::clamp(at.y, shown.Bottom(), shown.Top())};
}

}  // namespace editor
