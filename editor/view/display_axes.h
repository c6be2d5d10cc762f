#pragma once

#include "zorvan-map/map/axes_system.h"

namespace editor {

// A map file's axes count the window's logical pixels; the view paints in
// device pixels, `scale` of them to a logical pixel (2 on a display at 200 %).
// At scale 1 both are the same and nothing changes.
void ToDevicePixels(TZRAxesSystem& axes, double scale);
void ToLogicalPixels(TZRAxesSystem& axes, double scale);
// Every field of `from`, Id included, into `to`.
void CopyAxes(const TZRAxesSystem& from, TZRAxesSystem& to);

}  // namespace editor
