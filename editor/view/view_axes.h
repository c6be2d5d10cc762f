#pragma once

#include <cstdint>
#include <optional>

#include "zorvan-map/map/axes_system.h"

namespace editor {

// Where the view shows a map: what a map file keeps of it (the scale at zoom
// 1 in logical pixels) and what only the view has (the zoom, and the map
// point at the picture's bottom left corner, kept exactly so that zooming
// out and back in or a new display scale never moves the map).
struct ViewPlace {
  std::int32_t axes_id = 0;
  double file_scale_x = 1.0;
  double file_scale_y = -1.0;
  // The file's origin, for scales that show no map (0, infinite or NaN):
  // such axes are shown as they stand.
  std::int32_t file_origin_x = 0;
  std::int32_t file_origin_y = 0;
  int zoom_level = 0;
  long double anchor_x = 0;
  long double anchor_y = 0;
};

// The axes the view draws the map through, in device pixels: the place's
// scale divided by the zoom (2^level) and the display scale, the origin
// where it puts the anchor at the picture's bottom left corner. Bars and pans
// move the origin in whole pixels and the anchor follows.
class ViewAxes {
 public:
  static constexpr int kMinZoomLevel = -3;
  static constexpr int kMaxZoomLevel = 3;

  TZRAxesSystem& Axes() { return axes_; }
  const TZRAxesSystem& Axes() const { return axes_; }
  int ZoomLevel() const { return place_.zoom_level; }
  const ViewPlace& Place() const { return place_; }
  double DisplayScale() const { return display_scale_; }

  // The start-up place: the origin at the picture's bottom left corner, map
  // y growing upward, one map pixel to a logical pixel, zoom 1.
  void StartUp(int picture_height, double display_scale);
  // The place a map file's axes (in logical pixels) show its map at, zoom 1.
  ViewPlace PlaceOf(const TZRAxesSystem& file_axes) const;
  // The device axes a place gives on this picture.
  void AxesOf(const ViewPlace& place, TZRAxesSystem& axes) const;
  void Show(const ViewPlace& place);
  // The axes as a map file keeps them: the place's scale at zoom 1, the
  // origin that puts the same map point at the view's bottom left corner, in
  // logical pixels.
  void FileAxes(TZRAxesSystem& axes) const;

  // Sets the zoom, keeping the map point at picture pixel (x, y) where it is;
  // false when the axes cannot (the origin would leave the 32-bit range).
  bool Zoom(int zoom_level, int x, int y);
  // The closest zoom level, kMaxZoomLevel at most, at which a part of the
  // map that many map units wide and high fits that many picture pixels;
  // nothing when the place's scales show no map or the part is empty.
  std::optional<int> FitLevel(long double map_width, long double map_height, int width,
                              int height) const;
  // Sets the zoom and puts the map point at picture point (x, y); false when
  // the axes cannot (the origin would leave the 32-bit range).
  bool ZoomOn(int zoom_level, long double map_x, long double map_y, long double x, long double y);
  // The picture's height or display scale changed; the anchor stays.
  void Resized(int picture_height, double display_scale);
  // A bar puts the origin in whole device pixels; the anchor follows.
  void SetOriginX(std::int32_t origin);
  void SetOriginY(std::int32_t origin);
  // Moves the map by device pixels.
  void Pan(int dx, int dy);

 private:
  // The device scales of a place.
  long double ScaleX(const ViewPlace& place) const;
  long double ScaleY(const ViewPlace& place) const;
  // Whether the place's scales can show a map at all.
  bool Usable(const ViewPlace& place) const;
  // Shows a zoomed place; false, leaving the axes, when its origin would
  // leave the 32-bit range.
  bool ShowZoomed(const ViewPlace& zoomed);

  TZRAxesSystem axes_;
  ViewPlace place_;
  int picture_height_ = 0;
  double display_scale_ = 1.0;
};

}  // namespace editor
