#pragma once

#include <cstdint>

namespace qtimage {

// A rectangle of pixels, its edges included.
struct PixelBox {
  int left;
  int top;
  int right;
  int bottom;
};

// The part of Bresenham's walk from (x0, y0) to (x1, y1) that lies in a box:
// its first pixel there, the error term the whole walk has at that pixel, and
// how many steps from there on stay in the box. Walking on from that state
// makes the same decisions as the whole walk would.
struct LineRun {
  int x;
  int y;
  std::int64_t error;
  std::int64_t count;  // 0 when no pixel of the walk lies in the box
  std::int64_t dx;     // |x1 - x0|
  std::int64_t dy;     // -|y1 - y0|
  int step_x;
  int step_y;
};

// Found with exact integer arithmetic, whatever the length of the line.
LineRun ClipLine(int x0, int y0, int x1, int y1, const PixelBox& box);

// Calls plot(x, y) for each pixel in the box of Bresenham's walk from (x0, y0)
// to (x1, y1), end pixel left out, in walk order: exactly the pixels that the
// whole walk paints there, at the cost of those pixels alone.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, const PixelBox& box, Plot plot) {
  const LineRun run = ClipLine(x0, y0, x1, y1, box);
  int x = run.x;
  int y = run.y;
  std::int64_t error = run.error;
  for (std::int64_t n = 0; n < run.count; ++n) {
    plot(x, y);
    const std::int64_t twice = 2 * error;
    if (twice >= run.dy) {
      error += run.dy;
      x += run.step_x;
    }
    if (twice <= run.dx) {
      error += run.dx;
      y += run.step_y;
    }
  }
}

}  // namespace qtimage
