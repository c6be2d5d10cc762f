#pragma once

#include <QColor>
#include <QPainter>
#include <vector>

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/map/map.h"

namespace qtimage {

inline const QColor kUndrawableMarkColour(200, 0, 160);

// A placeholder for each object that cannot draw itself (UndrawableObjects):
// a small box with a cross, centred on the object's location through the
// map's axes. A view paints it over the map's picture; the map never does.
// `scale` is the picture's device pixels per logical pixel. A mark the axes
// cannot place, or that would fall off the painter's device, is left out.
void PaintUndrawableMarks(QPainter& painter, const TZRMap& map,
                          const std::vector<const TZRLocationObject*>& objects, double scale = 1.0);

}  // namespace qtimage
