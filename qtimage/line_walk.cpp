#include "qtimage/line_walk.h"

#include <algorithm>

namespace qtimage {
namespace {

// Products of two line lengths need 66 bits.
__extension__ using Wide = __int128;

// The first step after which the walk has moved `offset` pixels, from 1 to
// minor, along the shorter axis.
Wide FirstStepAt(std::int64_t offset, std::int64_t major, std::int64_t minor) {
  const Wide needed = Wide{major} * (2 * offset - 1);
  return (needed + 2 * minor - 1) / (2 * minor);
}

// The offsets from start, counted in the direction of step, that fall in
// [low, high].
struct Offsets {
  std::int64_t low;
  std::int64_t high;
};

Offsets OffsetsInside(int start, int step, int low, int high) {
  if (step > 0) return {std::int64_t{low} - start, std::int64_t{high} - start};
  return {std::int64_t{start} - high, std::int64_t{start} - low};
}

}  // namespace

// The walk paints one pixel per step, max(|dx|, |dy|) steps in all, and moves
// along the longer axis at every step. After k steps it has moved
// floor((2 * minor * k + major) / (2 * major)) pixels along the shorter axis:
// the ideal line's offset rounded to the nearest pixel, halves moving on. Both
// offsets only grow, so the steps whose pixels lie in the box form one range,
// found by division.
LineRun ClipLine(int x0, int y0, int x1, int y1, const PixelBox& box) {
  const std::int64_t width = x1 > x0 ? std::int64_t{x1} - x0 : std::int64_t{x0} - x1;
  const std::int64_t height = y1 > y0 ? std::int64_t{y1} - y0 : std::int64_t{y0} - y1;
  LineRun run{x0, y0, width - height, 0, width, -height, x0 < x1 ? 1 : -1, y0 < y1 ? 1 : -1};

  const bool along_x = width >= height;
  const std::int64_t major = along_x ? width : height;
  const std::int64_t minor = along_x ? height : width;
  // The walk stays within the rectangle of its ends: one inside the box
  // whole is walked whole, as most lines of a picture are.
  const auto inside = [&box](int x, int y) {
    return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
  };
  if (inside(x0, y0) && inside(x1, y1)) {
    run.count = major;
    return run;
  }
  const Offsets x_inside = OffsetsInside(x0, run.step_x, box.left, box.right);
  const Offsets y_inside = OffsetsInside(y0, run.step_y, box.top, box.bottom);
  const Offsets& major_inside = along_x ? x_inside : y_inside;
  const Offsets& minor_inside = along_x ? y_inside : x_inside;

  Wide first = std::max<std::int64_t>(0, major_inside.low);
  Wide last = std::min(major - 1, major_inside.high);
  if (first > last || minor_inside.high < 0 || minor_inside.low > minor) return run;
  if (minor_inside.low > 0) first = std::max(first, FirstStepAt(minor_inside.low, major, minor));
  if (minor_inside.high < minor) {
    last = std::min(last, FirstStepAt(minor_inside.high + 1, major, minor) - 1);
  }
  if (first > last) return run;

  const Wide beside = (Wide{2} * minor * first + major) / (Wide{2} * major);
  const Wide steps_x = along_x ? first : beside;
  const Wide steps_y = along_x ? beside : first;
  run.x = static_cast<int>(x0 + run.step_x * steps_x);
  run.y = static_cast<int>(y0 + run.step_y * steps_y);
  run.error = static_cast<std::int64_t>(Wide{width} * (steps_y + 1) - Wide{height} * (steps_x + 1));
  run.count = static_cast<std::int64_t>(last - first + 1);
  return run;
}

}  // namespace qtimage
