#include "qtimage/grid_layer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/numbers.h"

namespace qtimage {
namespace {

const QColor kGridColour(214, 220, 228);
const QColor kOutsideColour(236, 236, 236);

// Past this a step would not fit the borders' numbers.
constexpr std::int64_t kLargestStep = std::int64_t{1} << 40;

// Every `step`-th of the borders from `first` to `last` (location numbers)
// that fall on the picture between pixels `from` and `to` of the axis, given
// the map position of those pixels.
struct BorderRange {
  std::int64_t first;
  std::int64_t last;
  std::int64_t step;
};

// Works in border numbers with a margin of one location on either side, so that rounding loses no
// line at the picture's edge. With locations of 30, a scale of 10 and positions 125 to 400,
// borders lie 3 pixels apart and the step is 2; the bounds become 3 and 15, and the lines drawn
// are 4, 6 and so on to 14.
BorderRange Visible(double map_from, double map_to, std::int32_t location_size, std::int64_t limit,
                    double scale) {
  const std::int64_t step =
      GridStep(std::abs(platform::Divide(static_cast<double>(location_size), scale)));
  const double low = std::min(map_from, map_to) / location_size;
  const double high = std::max(map_from, map_to) / location_size;
  const double first = std::max(0.0, std::floor(low) - 1);
  const double last = std::min(static_cast<double>(limit), std::ceil(high) + 1);
  // The bounds are compared as doubles, before the casts, so a view wholly beyond the map stops
  // here. First past last makes the caller's loop draw nothing.
  if (step == 0 || !(first <= last)) return {1, 0, 1};
  const auto from = static_cast<std::int64_t>(first);
  // Rounding up to a multiple of the step keeps the same borders drawn while the view scrolls.
  return {(from + step - 1) / step * step, static_cast<std::int64_t>(last), step};
}

// The map position of a pixel along an axis, without the 32-bit wrap of the
// axes' own conversion: near the ends of the origin's range the wrap would
// make a picture a few pixels wide span billions of map pixels.
double MapPosition(int pixel, std::int32_t origin, double scale) {
  return static_cast<double>((static_cast<long double>(pixel) - origin) * scale);
}

}  // namespace

std::int64_t GridStep(double pixels) {
  // The negated test also turns NaN into 0.
  if (!(pixels > 0)) return 0;
  std::int64_t step = 1;
  // At 1.5 pixels the gaps tried are 1.5, 3 and 6, which gives step 4.
  while (step * pixels < kLeastGridGap) {
    if (step == kLargestStep) return 0;
    step *= 2;
  }
  return step;
}

QImage GridLayer(QSize size, const TZRMap& map) {
  QImage layer(size, QImage::Format_RGB32);
  layer.fill(Qt::white);
  const TZRAxesSystem* axes = map.AxesSystem();
  const std::int32_t location_size = map.LocationSize();
  if (axes == nullptr || location_size <= 0) return layer;
  try {
    const double width = static_cast<double>(location_size);
    const std::int64_t columns = static_cast<std::int64_t>(map.MaxX()) + 1;
    const std::int64_t rows = static_cast<std::int64_t>(map.MaxY()) + 1;
    const int left = axes->MapToScreenX(0.0);
    const int right = axes->MapToScreenX(static_cast<double>(columns) * width);
    const int bottom = axes->MapToScreenY(0.0);
    const int top = axes->MapToScreenY(static_cast<double>(rows) * width);
    QPainter painter(&layer);
    const QRect inside = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                               QPoint(std::max(left, right), std::max(top, bottom)))
                             .intersected(layer.rect());
    painter.fillRect(layer.rect(), kOutsideColour);
    if (!inside.isEmpty()) painter.fillRect(inside, Qt::white);
    painter.setPen(QPen(kGridColour, 1));
    // Each line is cut to the layer first: the painter is slow to clip a
    // line billions of pixels long.
    const int line_top = std::max(std::min(top, bottom), 0);
    const int line_bottom = std::min(std::max(top, bottom), size.height() - 1);
    const int line_left = std::max(std::min(left, right), 0);
    const int line_right = std::min(std::max(left, right), size.width() - 1);
    const BorderRange across = Visible(MapPosition(0, axes->OriginX(), axes->ScaleX()),
                                       MapPosition(size.width(), axes->OriginX(), axes->ScaleX()),
                                       location_size, columns, axes->ScaleX());
    for (std::int64_t c = across.first; c <= across.last; c += across.step) {
      const int x = axes->MapToScreenX(static_cast<double>(c) * width);
      if (x < 0 || x >= size.width() || line_top > line_bottom) continue;
      painter.drawLine(x, line_top, x, line_bottom);
    }
    const BorderRange up = Visible(MapPosition(0, axes->OriginY(), axes->ScaleY()),
                                   MapPosition(size.height(), axes->OriginY(), axes->ScaleY()),
                                   location_size, rows, axes->ScaleY());
    for (std::int64_t r = up.first; r <= up.last; r += up.step) {
      const int y = axes->MapToScreenY(static_cast<double>(r) * width);
      if (y < 0 || y >= size.height() || line_left > line_right) continue;
      painter.drawLine(line_left, y, line_right, y);
    }
  } catch (const platform::Error&) {
    layer.fill(Qt::white);
  }
  return layer;
}

QImage OverLayer(const QImage& picture, const QImage& layer) {
  // Painting detaches the result, so the caller's layer keeps its pixels even if the conversion
  // only shared them.
  QImage result = layer.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&result);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.drawImage(0, 0, picture);
  return result;
}

}  // namespace qtimage
