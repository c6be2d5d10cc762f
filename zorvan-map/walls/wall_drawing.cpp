#include "zorvan-map/walls/wall_drawing.h"

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/platform/numbers.h"

namespace {

// Where one side is drawn, in map units: the plain side runs from start to
// end; a door hinges at start and its free end lies at end when closed and
// at open_end when open.
struct SideGeometry {
  std::int32_t start_x;
  std::int32_t start_y;
  double end_x;
  double end_y;
  double open_end_x;
  double open_end_y;
};

// The location's edges are 32-bit products that wrap; the door swing is a
// double added in floating point. The bottom side stops one map unit short
// of the lower right corner.
SideGeometry GeometryOf(TZRSide side, std::int32_t column, std::int32_t row, std::int32_t size,
                        double swing) {
  using platform::WrapAdd;
  using platform::WrapMul;
  const std::int32_t left = WrapMul(column, size);
  const std::int32_t right = WrapMul(WrapAdd(column, 1), size);
  const std::int32_t bottom = WrapMul(row, size);
  const std::int32_t top = WrapMul(WrapAdd(row, 1), size);
  const double left_x = left;
  const double right_x = right;
  const double top_y = top;
  const double sweep = swing * size;
  if (side == sideLeft) return {left, bottom, left_x, top_y, left_x - sweep, top_y};
  if (side == sideRight) return {right, bottom, right_x, top_y, right_x + sweep, top_y};
  if (side == sideTop) return {left, top, right_x, top_y, right_x, top_y + sweep};
  const double bottom_end_x = platform::WrapSub(right, 1);
  const double bottom_y = bottom;
  return {left, bottom, bottom_end_x, bottom_y, bottom_end_x, bottom_y - sweep};
}

// The hinge circle is widened in map units horizontally, before the
// transform, and in screen pixels vertically, after it: pixels as the
// display counts them, so that at a display scale of 2 the circle stays
// round where the map is shown as large as at scale 1.
void DrawHinge(platform::Image& image, const TZRAxesSystem& axes, std::int32_t hinge_x,
               std::int32_t hinge_y, std::int32_t radius) {
  using platform::WrapAdd;
  using platform::WrapSub;
  const std::int32_t center_y = axes.MapToScreenY(hinge_y);
  const std::int32_t down =
      image.DisplayScale() == 1.0 ? radius : platform::RoundToInt32(radius * image.DisplayScale());
  image.GetCanvas().Ellipse(axes.MapToScreenX(WrapSub(hinge_x, radius)), WrapSub(center_y, down),
                            axes.MapToScreenX(WrapAdd(hinge_x, radius)), WrapAdd(center_y, down));
}

}  // namespace

TZRDrawReach WallDrawReach() {
  return TZRDrawReach{TZRWall::DoorSwing(), 3 * TZRWall::HingeRadius(), TZRWall::HingeRadius() + 1};
}

void DrawWall(const TZRWall& wall, platform::Image& image, std::int32_t location_size,
              const TZRAxesSystem& axes) {
  platform::Canvas& canvas = image.GetCanvas();
  for (TZRSide side : kAllSides) {
    if (!wall.Sides().Contains(side)) continue;
    const TZRDoorState state = wall.DoorState(side);
    const SideGeometry at =
        GeometryOf(side, wall.X(), wall.Y(), location_size, TZRWall::DoorSwing());
    if (state != doorNone) DrawHinge(image, axes, at.start_x, at.start_y, TZRWall::HingeRadius());
    canvas.MoveTo(axes.MapToScreenX(at.start_x), axes.MapToScreenY(at.start_y));
    if (state == doorOpen) {
      canvas.LineTo(axes.MapToScreenX(at.open_end_x), axes.MapToScreenY(at.open_end_y));
    } else {
      canvas.LineTo(axes.MapToScreenX(at.end_x), axes.MapToScreenY(at.end_y));
    }
  }
}
