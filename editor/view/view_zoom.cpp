/*
 * Picks a zoom level from the map's limits and the picture's size, then has the shared axes apply
 * it; false means that they were left alone.
 */
#include "editor/view/view_zoom.h"

#include <algorithm>
#include <optional>

#include "editor/view/image_control.h"
#include "editor/view/whole_map.h"

namespace editor {

bool ViewZoom::ZoomAround(const TZRMap& map, int steps, int x, int y) {
  // A view already farther out than the limit keeps its level as the bound, so zooming in from -5
  // goes to -4 and not straight to -3.
  const int farthest = std::min(FarthestZoomLevel(map), axes_.ZoomLevel());
  const int level = std::clamp(axes_.ZoomLevel() + steps, farthest, ViewAxes::kMaxZoomLevel);
  return level != axes_.ZoomLevel() && axes_.Zoom(level, x, y);
}

bool ViewZoom::ShowWholeMap(const TZRMap& map) {
  const auto [width, height] = LimitsExtent(map);
  const std::optional<int> level = WholeMapLevel(axes_, map, image_.Width(), image_.Height());
  return level && axes_.ZoomOn(*level, width / 2, height / 2, (image_.Width() - 1) / 2.0L,
                               image_.Height() / 2.0L);
}

int ViewZoom::FarthestZoomLevel(const TZRMap& map) const {
  const std::optional<int> whole = WholeMapLevel(axes_, map, image_.Width(), image_.Height());
  return whole ? std::min(*whole, ViewAxes::kMinZoomLevel) : ViewAxes::kMinZoomLevel;
}

}  // namespace editor
