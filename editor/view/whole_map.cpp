/*
 * Measures the map's limits in map units and asks the axes which zoom level fits them.
 */
#include "editor/view/whole_map.h"

namespace editor {

std::pair<long double, long double> LimitsExtent(const TZRMap& map) {
  const long double size = map.LocationSize();
  // Columns count from 0: MaxX 9 with size 100 gives 1000.
  return {(map.MaxX() + 1.0L) * size, (map.MaxY() + 1.0L) * size};
}

std::optional<int> WholeMapLevel(const ViewAxes& axes, const TZRMap& map, int width, int height) {
  const auto [across, up] = LimitsExtent(map);
  return axes.FitLevel(across, up, width - 1, height);
}

}  // namespace editor
