#pragma once

#include <optional>

#include "editor/view/location_point.h"
#include "zorvan-map/walls/side.h"

namespace editor {

// One edge of a location: the line its side lies on.
struct LocationEdge {
  Location location;
  TZRSide side;
  bool operator==(const LocationEdge&) const = default;
};

// How close to an edge a point must lie to be near it, as a fraction of
// the location size.
inline constexpr double kNearEdge = 0.25;

// The edge a point is near: within a quarter of the location from it, the
// nearest one where two quarters meet (a tie goes to the side listed first:
// left, right, top, bottom). The middle of the location is near no edge.
std::optional<LocationEdge> EdgeNear(const LocationPoint& point);
std::optional<LocationEdge> EdgeNear(const std::optional<LocationPoint>& point);

// The same line seen from the other side: the neighbouring location across
// the edge and its side there; nothing beyond the 32-bit locations.
std::optional<LocationEdge> FacingEdge(const LocationEdge& edge);

class MapView;

// The edge the pointer is near where it stands over the view now.
std::optional<LocationEdge> EdgeUnderPointer(const MapView& view);

}  // namespace editor
