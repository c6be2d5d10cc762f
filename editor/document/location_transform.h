#pragma once

#include <cstdint>

#include "editor/view/view_layers.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/walls/side.h"

namespace editor {

// How a selection turns within the rectangle of its locations: mirrored left
// to right, mirrored bottom to top, or turned a quarter clockwise about the
// rectangle's lower left corner (left becomes top, top right, right bottom,
// bottom left).
enum class Transform { kMirrorX, kMirrorY, kRotate };

// The sides as the transform turns them; bits beyond the four sides stay.
TZRSides Transformed(TZRSides sides, Transform transform);

// Where the transform takes a location of the rectangle. Positions wrap at the
// ends of the 32-bit range rather than overflow, so every transform can be
// turned back.
Location Transformed(Location at, const LocationRect& bounds, Transform transform);

// Moves an object standing on no map by (dx, dy) locations; a unit keeps its
// place within its location.
void ShiftObject(TZRLocationObject& object, std::int32_t dx, std::int32_t dy);

// Moves an object standing on no map where the transform takes its location,
// and turns a wall's sides and the sides of the parts in them with it.
void TransformObject(TZRLocationObject& object, const LocationRect& bounds, Transform transform);

}  // namespace editor
