/*
 * Finds which edge of a location a point lies near, and the same edge as the neighbour across it
 * sees it.
 */
#include "editor/tools/location_edge.h"

#include <array>
#include <cstdint>
#include <limits>

#include "editor/view/map_view.h"
#include "zorvan-map/play/location.h"

namespace editor {

std::optional<LocationEdge> EdgeNear(const LocationPoint& point) {
  // Indexed by TZRSide: left, right, top, bottom, with y growing upwards. The point (0.1, 0.2)
  // gives 0.1, 0.9, 0.8 and 0.2, so left wins over bottom.
  const std::array<double, kAllSides.size()> distance = {point.x, 1 - point.x, 1 - point.y,
                                                         point.y};
  std::optional<TZRSide> nearest;
  for (TZRSide side : kAllSides) {
    // Written as a negation so that a NaN distance is near no edge.
    if (!(distance[side] <= kNearEdge)) continue;
    if (!nearest || distance[side] < distance[*nearest]) nearest = side;
  }
  if (!nearest) return std::nullopt;
  return LocationEdge{point.location, *nearest};
}

std::optional<LocationEdge> EdgeNear(const std::optional<LocationPoint>& point) {
  return point ? EdgeNear(*point) : std::nullopt;
}

std::optional<LocationEdge> FacingEdge(const LocationEdge& edge) {
  Location across = edge.location;
  const bool sideways = edge.side == sideLeft || edge.side == sideRight;
  std::int32_t& moved = sideways ? across.x : across.y;
  if (edge.side == sideLeft || edge.side == sideBottom) {
    // Checked before the step, as signed overflow is undefined. Otherwise the left edge of (4, 2)
    // becomes the right edge of (3, 2).
    if (moved == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    --moved;
  } else {
    if (moved == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    ++moved;
  }
  return LocationEdge{across, play::FacingSide(edge.side)};
}

std::optional<LocationEdge> EdgeUnderPointer(const MapView& view) {
  if (!view.Pointer().Hover()) return std::nullopt;
  return EdgeNear(view.Pointer().PointAt(view.Pointer().MouseX(), view.Pointer().MouseY()));
}

}  // namespace editor
