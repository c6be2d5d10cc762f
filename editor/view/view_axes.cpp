#include "editor/view/view_axes.h"

#include <algorithm>
#include <cmath>

#include "editor/view/display_axes.h"
#include "platform/error.h"
#include "platform/numbers.h"

namespace editor {
namespace {

// The zoom the axes show: 2^level device pixels per map pixel and display
// scale, between 1/8 and 8.
int ZoomLevelOf(const TZRAxesSystem& axes, double display_scale) {
  const double size = std::fabs(axes.ScaleX()) * display_scale;
  if (!(size > 0) || !std::isfinite(size)) return 0;
  return std::clamp(static_cast<int>(std::lround(-std::log2(size))), ViewAxes::kMinZoomLevel,
                    ViewAxes::kMaxZoomLevel);
}

}  // namespace

void ViewAxes::StartUp(int picture_height, double display_scale) {
  zoom_level_ = 0;
  axes_.SetOriginX(0);
  axes_.SetOriginY(picture_height);
  axes_.SetScaleX(1.0 / display_scale);
  axes_.SetScaleY(-1.0 / display_scale);
}

void ViewAxes::Adopt(const TZRAxesSystem& axes, double display_scale) {
  CopyAxes(axes, axes_);
  zoom_level_ = ZoomLevelOf(axes_, display_scale);
}

bool ViewAxes::Zoom(int zoom_level, int x, int y) {
  const long double factor = std::ldexp(1.0L, zoom_level_ - zoom_level);
  const long double scale_x = axes_.ScaleX() * factor;
  const long double scale_y = axes_.ScaleY() * factor;
  if (scale_x == 0 || scale_y == 0 || !std::isfinite(scale_x) || !std::isfinite(scale_y)) {
    return false;
  }
  try {
    // The map point under (x, y) stays there: origin = pixel - map / scale.
    const long double map_x = static_cast<long double>(axes_.ScreenToMapX(x));
    const long double map_y = static_cast<long double>(axes_.ScreenToMapY(y));
    const std::int32_t origin_x = platform::RoundToInt32(x - map_x / scale_x);
    const std::int32_t origin_y = platform::RoundToInt32(y - map_y / scale_y);
    axes_.SetOriginX(origin_x);
    axes_.SetOriginY(origin_y);
  } catch (const platform::Error&) {
    return false;
  }
  axes_.SetScaleX(static_cast<double>(scale_x));
  axes_.SetScaleY(static_cast<double>(scale_y));
  zoom_level_ = zoom_level;
  return true;
}

// A new display scale shows the map as large as before in logical pixels.
void ViewAxes::Resized(int old_height, int new_height, double display_scale) {
  const double pixel_size = 1.0 / (std::ldexp(1.0, zoom_level_) * display_scale);
  const double scale_x = std::copysign(pixel_size, axes_.ScaleX() != 0 ? axes_.ScaleX() : 1.0);
  const double scale_y = std::copysign(pixel_size, axes_.ScaleY() != 0 ? axes_.ScaleY() : -1.0);
  try {
    const long double map_x = axes_.ScreenToMapX(0);
    const long double map_y = axes_.ScreenToMapY(old_height);
    if (std::fabs(scale_x - axes_.ScaleX()) > 0 || std::fabs(scale_y - axes_.ScaleY()) > 0) {
      axes_.SetOriginX(platform::RoundToInt32(-map_x / scale_x));
      axes_.SetScaleX(scale_x);
      axes_.SetScaleY(scale_y);
      axes_.SetOriginY(platform::RoundToInt32(new_height - map_y / scale_y));
    } else {
      axes_.SetOriginY(platform::WrapAdd(axes_.OriginY(), new_height - old_height));
    }
  } catch (const platform::Error&) {
    axes_.SetOriginY(platform::WrapAdd(axes_.OriginY(), new_height - old_height));
  }
}

void ViewAxes::Pan(int dx, int dy) {
  axes_.SetOriginX(platform::WrapAdd(axes_.OriginX(), dx));
  axes_.SetOriginY(platform::WrapAdd(axes_.OriginY(), dy));
}

}  // namespace editor
