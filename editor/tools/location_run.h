#pragma once

#include <vector>

#include "editor/view/view_layers.h"

namespace editor {

// A drag straightened to a run of locations along a row or a column: it
// starts where the drag did and goes along the row when the drag went at
// least as far across as up or down, else along the column.
LocationRect RunOf(const LocationRect& drag);

// The locations of a run, from its left or bottom end.
std::vector<Location> LocationsOf(const LocationRect& run);

}  // namespace editor
