#pragma once

#include <QImage>
#include <QSize>

#include "map/map.h"

namespace qtimage {

// What a view draws under a map: white where the grid's locations are, light
// lines along their borders, and the area beyond the map's limits (past
// MaxX and MaxY, and below 0) shaded. Positions go through the map's axes, so
// the lines meet the walls' sides pixel for pixel; only the borders that show
// are drawn. Axes that cannot place a border give the plain white layer.
QImage GridLayer(QSize size, const TZRMap& map);

// The map's picture laid over a layer: the picture's black stays black and
// its white lets the layer show through. The picture is left as it is.
QImage OverLayer(const QImage& picture, const QImage& layer);

}  // namespace qtimage
