#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/play/live_reach.h"
#include "zorvan-map/walls/side.h"

namespace editor {

// A rectangle of locations, corners included.
struct LocationRect {
  Location from;
  Location to;
  std::int32_t Left() const { return std::min(from.x, to.x); }
  std::int32_t Right() const { return std::max(from.x, to.x); }
  std::int32_t Bottom() const { return std::min(from.y, to.y); }
  std::int32_t Top() const { return std::max(from.y, to.y); }
  bool operator==(const LocationRect&) const = default;
};

// The test unit of play mode, in locations: its lower left corner and size.
struct UnitShape {
  double x;
  double y;
  double width;
  double height;
  bool operator==(const UnitShape&) const = default;
};

// What the view draws around and over the map's own picture; the picture
// itself stays as the map painted it.
struct ViewLayers {
  bool grid = false;
  std::optional<Location> hover;                       // the location under the pointer
  TZRSides hover_sides;                                // sides a click there would add
  std::optional<Location> cursor;                      // the keyboard's location, while focused
  std::optional<LocationRect> drag;                    // a rectangle being dragged
  std::vector<std::pair<Location, TZRSides>> preview;  // walls the drag would add
  std::shared_ptr<const play::LiveReach> reach;        // locations shaded as reachable
  std::vector<Location> path;                          // a shortest path, drawn as a line
  std::optional<UnitShape> unit;                       // play mode's test unit
  // Marked: they cannot draw themselves.
  std::shared_ptr<const std::vector<const TZRLocationObject*>> undrawable;
  // The locations of the selected objects, sorted by row and then column,
  // drawn shifted by the offset while a drag moves them.
  std::shared_ptr<const std::vector<Location>> selected;
  Location selected_offset{0, 0};
  bool operator==(const ViewLayers&) const = default;
};

}  // namespace editor
