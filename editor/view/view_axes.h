#pragma once

#include "map/axes_system.h"

namespace editor {

// The axes the view draws the map through, in device pixels, with the view's
// zoom: map pixels are shown 2^ZoomLevel() times larger, from 1/8 to 8.
class ViewAxes {
 public:
  static constexpr int kMinZoomLevel = -3;
  static constexpr int kMaxZoomLevel = 3;

  TZRAxesSystem& Axes() { return axes_; }
  const TZRAxesSystem& Axes() const { return axes_; }
  int ZoomLevel() const { return zoom_level_; }

  // The start-up axes: the origin at the picture's bottom left corner, map y
  // growing upward, one map pixel to a logical pixel.
  void StartUp(int picture_height, double display_scale);
  // A map's own axes, in device pixels, with the zoom they show.
  void Adopt(const TZRAxesSystem& axes, double display_scale);
  // Sets the zoom, keeping the map point at picture pixel (x, y) where it is;
  // false when the origin would leave the 32-bit range.
  bool Zoom(int zoom_level, int x, int y);
  // The picture grew or shrank, or its display scale changed: the map keeps
  // its point at the picture's bottom left corner.
  void Resized(int old_height, int new_height, double display_scale);
  void Pan(int dx, int dy);

 private:
  TZRAxesSystem axes_;
  int zoom_level_ = 0;
};

}  // namespace editor
