#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/document/location_transform.h"
#include "editor/view/view_layers.h"
#include "zorvan-map/map/map.h"

// The changes made to selected objects, each one step of the document's
// history. Objects may go beyond the map's limits, as added ones may.
namespace editor {

class MapDocument;

// Moves the objects of the map by (dx, dy) locations.
void MoveObjects(MapDocument& document, const std::vector<TZRLocationObject*>& objects,
                 std::int32_t dx, std::int32_t dy);

// Mirrors or turns the objects of the map within the rectangle.
void TransformObjects(MapDocument& document, const std::vector<TZRLocationObject*>& objects,
                      const LocationRect& bounds, Transform transform);

// Adds objects standing on no map, their lower left corner moved to `at`, as
// the step named `text`; answers them as the map holds them. They are
// numbered as added objects are, a wall's parts from 0. Objects the map
// cannot paint are refused with the painting's error, and the map stays.
std::vector<TZRLocationObject*> PlaceObjects(
    MapDocument& document, std::vector<std::unique_ptr<TZRLocationObject>> objects, Location at,
    const QString& text);

}  // namespace editor
