#pragma once

#include <QRect>

#include "editor/view/view_layers.h"
#include "zorvan-map/map/map.h"

class QPainter;

namespace editor {

// The outline of a location in picture pixels as the map's axes place it
// now; empty when they cannot.
QRect OutlineOf(const TZRMap& map, Location location);

// Draws the view's layers over a picture of that size, on which the map
// painted through its axes. `scale`: device pixels per logical pixel, so
// that lines are as thick at any display scale; `focused`: whether the
// keyboard's outline shows.
void PaintLayers(QPainter& painter, const ViewLayers& layers, const TZRMap& map, QSize picture,
                 double scale, bool focused);

}  // namespace editor
