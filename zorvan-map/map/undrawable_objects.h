#pragma once

#include <string>
#include <vector>

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/map/map.h"

// The objects of the map that cannot draw themselves, in map order: those
// whose class leaves drawing abstract, as a plain TZRUnit does, so that their
// Draw fails with platform::AbstractError. Each class is tried once, on its
// first object, on an image that keeps nothing; the map is not repainted.
// A view shows such a map with TZRMap::SetSkipsUndrawable and marks these
// objects itself.
std::vector<const TZRLocationObject*> UndrawableObjects(const TZRMap& map);
// Whether the object's drawing is abstract, tried as above.
bool DrawingIsAbstract(const TZRLocationObject& object);

// The class names of the objects, each once, in the order they first come.
std::vector<std::string> ClassNamesOf(const std::vector<const TZRLocationObject*>& objects);
