#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

#include "zorvan-map/map/map.h"

namespace qtimage {

// Grid lines closer than this many pixels would blur into a grey area.
inline constexpr double kLeastGridGap = 4.0;

// Which location borders the grid draws along an axis on which neighbouring
// borders lie `pixels` apart: every step-th, counted from border 0, so that
// the lines drawn lie at least kLeastGridGap pixels apart. The step is 1 when
// the borders do already, else the smallest power of two that is enough, and
// 0, no line at all, when no step is.
std::int64_t GridStep(double pixels);

// What a view draws under a map: white where the grid's locations are, light
// lines along their borders, and the area beyond the map's limits (past
// MaxX and MaxY, and below 0) shaded. Positions go through the map's axes, so
// the lines meet the walls' sides pixel for pixel; only the borders that show
// are drawn, every GridStep-th, so no picture gets more lines than pixels
// whatever the axes. Axes that cannot place a border give the plain white
// layer.
QImage GridLayer(QSize size, const TZRMap& map);

// The map's picture laid over a layer: the picture's black stays black and
// its white lets the layer show through. The picture is left as it is.
QImage OverLayer(const QImage& picture, const QImage& layer);

}  // namespace qtimage
