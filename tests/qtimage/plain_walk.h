#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

#include "qtimage/line_walk.h"

namespace testing_support {

using Pixel = std::pair<int, int>;

inline bool Inside(const qtimage::PixelBox& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// Bresenham's walk as the canvas painted lines before it clipped them: every
// step from the start, the end pixel left out. Answers the pixels in the box,
// in walk order.
inline std::vector<Pixel> PlainWalk(int x0, int y0, int x1, int y1, const qtimage::PixelBox& box) {
  const long long dx = std::llabs(static_cast<long long>(x1) - x0);
  const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  long long error = dx + dy;
  int x = x0;
  int y = y0;
  std::vector<Pixel> inside;
  while (x != x1 || y != y1) {
    if (Inside(box, x, y)) inside.push_back({x, y});
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
  return inside;
}

}  // namespace testing_support
