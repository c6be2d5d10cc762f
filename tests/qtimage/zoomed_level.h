#pragma once

#include <memory>

#include "zorvan-map/map/map.h"

namespace qtimage_testing {

// A level of walls and doors on every kind of location, the same on every
// run: walls with any sides crowd a rectangle of 120 x 80 locations, every
// fifth with doors open or closed.
std::unique_ptr<TZRMap> ZoomedLevel();

}  // namespace qtimage_testing
