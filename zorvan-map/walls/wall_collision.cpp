#include "zorvan-map/walls/wall_collision.h"

#include <cmath>

#include "zorvan-map/map/unit.h"
#include "zorvan-map/walls/compare_with_precision.h"

namespace {

// Signs and the lower left corner's distance use this many decimal digits;
// everything else compares exactly.
constexpr std::int32_t kDigits = 5;

}  // namespace

// The left, top and right sides ask whether their segment touches the
// rectangle; the bottom side asks that the rectangle start below the bottom
// edge and end no higher than the top edge.
bool WallHitTest(const TZRWall& wall, double x, double y, double width, double height) {
  const double left = wall.X();
  const double right = wall.X() + 1.0;
  const double bottom = wall.Y();
  const double top = wall.Y() + 1.0;
  if (CompareWithPrecision(kDigits, std::fabs(x - left), 1.0) == 1) return false;
  if (CompareWithPrecision(kDigits, std::fabs(y - bottom), 1.0) == 1) return false;
  const double x_end = x + width;
  const double y_end = y + height;
  return (wall.Sides().Contains(sideLeft) && x <= left && left <= x_end && y < top &&
          bottom < y_end) ||
         (wall.Sides().Contains(sideTop) && y <= top && top <= y_end && x < right &&
          left < x_end) ||
         (wall.Sides().Contains(sideRight) && x <= right && right <= x_end && y < top &&
          bottom < y_end) ||
         (wall.Sides().Contains(sideBottom) && CompareWithPrecision(kDigits, y, bottom) == -1 &&
          y_end <= top && x < right && left < x_end);
}

// Each direction of movement is stopped at each of the four sides by a rule
// of its own; the rules are deliberately not mirror images of one another.
// A purely horizontal movement of a unit standing across the top or bottom
// line is stopped by the side being present, door or not; every other rule
// needs a closed side. The answer has exactly as many components as the
// movement.
std::unique_ptr<TZRVector> WallBlockingVector(const TZRWall& wall, const TZRVector& movement,
                                              const TZRUnit& unit) {
  const std::int32_t count = movement.Count();
  auto blocking = std::make_unique<TZRVector>(count);
  for (std::int32_t i = 0; i < count; ++i) blocking->SetValue(i, 1.0);

  const double dx = count > 0 ? movement.GetValue(0) : 0.0;
  const double dy = count > 1 ? movement.GetValue(1) : 0.0;
  const std::int32_t sx = CompareWithPrecision(kDigits, dx, 0.0);
  const std::int32_t sy = CompareWithPrecision(kDigits, dy, 0.0);

  const double left = wall.X();
  const double right = wall.X() + 1.0;
  const double bottom = wall.Y();
  const double top = wall.Y() + 1.0;
  const double ux = unit.PositionX();
  const double uy = unit.PositionY();
  const double ux_end = ux + unit.Width();
  const double uy_end = uy + unit.Height();
  const auto closed = [&wall](TZRSide side) { return !wall.CanPass(side); };
  const bool only_horizontal = sy == 0 && dx != 0.0;
  const bool vertical_edge_inside = (left < ux && ux < right) || (left < ux_end && ux_end < right);

  const bool right_meets_right_side =
      sx == 1 && closed(sideRight) && ux < right && right <= ux_end && uy < top && bottom < uy_end;
  const bool right_meets_left_side = sx == 1 && closed(sideLeft) && ux < left && left <= ux_end &&
                                     uy <= bottom && bottom <= uy_end;
  const bool left_meets_left_side = sx == -1 && closed(sideLeft) && ux <= left;
  const bool left_meets_right_side =
      sx == -1 && closed(sideRight) && ux <= right &&
      ((uy <= bottom && bottom < uy_end) || (uy <= top && top < uy_end));
  const bool up_meets_top_side = sy == 1 && closed(sideTop) && uy <= top && top < uy_end &&
                                 ((ux <= left && left < ux_end) || (ux < right && right < ux_end));
  const bool up_meets_bottom_side =
      sy == 1 && closed(sideBottom) && uy < bottom && bottom <= uy_end;
  const bool down_meets_bottom_side =
      sy == -1 && closed(sideBottom) && uy <= bottom && bottom < uy_end;
  const bool down_meets_top_side =
      sy == -1 && closed(sideTop) && uy <= top && top <= uy_end &&
      ((ux <= left && left < ux_end) || (ux < right && right <= ux_end));
  const bool slides_across_top = only_horizontal && wall.Sides().Contains(sideTop) && uy < top &&
                                 top < uy_end && vertical_edge_inside;
  const bool slides_across_bottom = only_horizontal && wall.Sides().Contains(sideBottom) &&
                                    uy < bottom && bottom < uy_end && vertical_edge_inside;

  // A missing component is no movement, which no rule blocks, so only
  // components the movement has are ever cleared.
  if (right_meets_right_side || right_meets_left_side || left_meets_left_side ||
      left_meets_right_side || slides_across_top || slides_across_bottom) {
    blocking->SetValue(0, 0.0);
  }
  if (up_meets_top_side || up_meets_bottom_side || down_meets_bottom_side || down_meets_top_side) {
    blocking->SetValue(1, 0.0);
  }
  return blocking;
}
