/*
 * Converts map axes between logical and device pixels in place, both ways through one
 * multiplication by the factor or its reciprocal, and copies axes field by field.
 */
#include "editor/view/display_axes.h"

#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

void Rescale(TZRAxesSystem& axes, long double pixels) {
  // Origins count pixels and scales count map units per pixel, so they change inversely: at a
  // factor of 2 an origin of 100 becomes 200 and a scale of 8 becomes 4.
  axes.SetOriginX(platform::RoundToInt32(axes.OriginX() * pixels));
  axes.SetOriginY(platform::RoundToInt32(axes.OriginY() * pixels));
  axes.SetScaleX(static_cast<double>(axes.ScaleX() / pixels));
  axes.SetScaleY(static_cast<double>(axes.ScaleY() / pixels));
}

}  // namespace

void ToDevicePixels(TZRAxesSystem& axes, double scale) {
  if (scale != 1.0) Rescale(axes, scale);
}

void ToLogicalPixels(TZRAxesSystem& axes, double scale) {
  if (scale != 1.0) Rescale(axes, 1.0L / scale);
}

void CopyAxes(const TZRAxesSystem& from, TZRAxesSystem& to) {
  to.SetId(from.Id());
  to.SetOriginX(from.OriginX());
  to.SetOriginY(from.OriginY());
  to.SetScaleX(from.ScaleX());
  to.SetScaleY(from.ScaleY());
}

}  // namespace editor
