#pragma once

#include "zorvan-map/map/map.h"

namespace editor {

// Paints the map through its axes on an image of that size that keeps
// nothing, so a map whose painting fails is refused before it replaces the
// open one. The map is left without an image.
void CheckPaints(TZRMap& map, int width, int height);

}  // namespace editor
