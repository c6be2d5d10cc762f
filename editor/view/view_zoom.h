#pragma once

#include "editor/view/view_axes.h"
#include "zorvan-map/map/map.h"

namespace editor {

class ImageControl;

// Zooming the view: by levels around a picture pixel, and so that the
// map's whole limits fill the picture. Each answers whether the axes
// moved; whoever asked repaints.
class ViewZoom {
 public:
  ViewZoom(ViewAxes& axes, const ImageControl& image) : axes_(axes), image_(image) {}

  // By `steps` levels, clamped, keeping the map point under picture pixel
  // (x, y) where it is.
  bool ZoomAround(const TZRMap& map, int steps, int x, int y);
  // The limits fill the picture, in its middle.
  bool ShowWholeMap(const TZRMap& map);

 private:
  // How far out zooming goes: 1/8, or as far as the whole limits need.
  int FarthestZoomLevel(const TZRMap& map) const;

  ViewAxes& axes_;
  const ImageControl& image_;
};

}  // namespace editor
