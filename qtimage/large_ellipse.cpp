#include "qtimage/large_ellipse.h"

#include <algorithm>
#include <cmath>

namespace qtimage {
namespace {

// Products of two box sizes need 66 bits.
__extension__ using Wide = __int128;

// The curve runs along the outer edges of the box's pixels. On each row,
// taken at the row's middle, the outline starts at the outermost pixel that
// lies at least half inside the curve; the right half mirrors the left.
class EllipseRows {
 public:
  explicit EllipseRows(const EllipseBox& box) : box_(box) {}

  // The outline's first column on row y; past the right edge for a row the
  // ellipse does not reach.
  std::int64_t OuterLeft(std::int64_t y) const {
    if (y < box_.top || y > box_.bottom) return box_.right + 1;
    const std::int64_t from_middle = 2 * y - box_.top - box_.bottom;
    // The rows the middle line touches reach the box's edges, however flat
    // the ellipse.
    if (from_middle >= -1 && from_middle <= 1) return box_.left;
    const std::int64_t across = box_.right + 1 - box_.left;
    const std::int64_t tall = box_.bottom + 1 - box_.top;
    const long double half_width =
        across / (2.0L * tall) *
        std::sqrt(static_cast<long double>(Wide{tall - from_middle} * (tall + from_middle)));
    return static_cast<std::int64_t>(std::ceil((box_.left + box_.right) / 2.0L - half_width));
  }

  std::int64_t Mirror(std::int64_t x) const { return box_.left + box_.right - x; }

 private:
  EllipseBox box_;
};

void PaintRun(QRgb* row, int width, std::int64_t from, std::int64_t to, QRgb colour) {
  const std::int64_t first = std::max<std::int64_t>(from, 0);
  const std::int64_t last = std::min<std::int64_t>(to, width - 1);
  if (first <= last) std::fill(row + first, row + last + 1, colour);
}

}  // namespace

void PaintLargeEllipse(QImage& image, const EllipseBox& box, QRgb pen, QRgb brush) {
  const EllipseRows rows(box);
  const std::int64_t last_row = std::min<std::int64_t>(box.bottom, image.height() - 1);
  for (std::int64_t y = std::max<std::int64_t>(box.top, 0); y <= last_row; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    // The outline reaches along the row towards the narrower of its
    // neighbours, so that it has no gap.
    const std::int64_t outer = rows.OuterLeft(y);
    const std::int64_t inner =
        std::max(outer, std::max(rows.OuterLeft(y - 1), rows.OuterLeft(y + 1)) - 1);
    if (inner + 1 >= rows.Mirror(inner)) {
      PaintRun(row, image.width(), outer, rows.Mirror(outer), pen);
      continue;
    }
    PaintRun(row, image.width(), outer, inner, pen);
    PaintRun(row, image.width(), inner + 1, rows.Mirror(inner) - 1, brush);
    PaintRun(row, image.width(), rows.Mirror(inner), rows.Mirror(outer), pen);
  }
}

}  // namespace qtimage
