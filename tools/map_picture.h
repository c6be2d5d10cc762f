#pragma once

#include <QImage>
#include <vector>

#include "zorvan-map/map/map.h"

// The map painted the way the editor paints it, on a picture of its own: a
// white background and every object's own drawing through the map's axes,
// over the editor's grid when asked; an object that cannot draw itself gets
// a mark instead and is added to `undrawable`. The map has no image of its
// own, as a map just read has none.
QImage MapPicture(TZRMap& map, int width, int height, bool grid,
                  std::vector<const TZRLocationObject*>& undrawable);
