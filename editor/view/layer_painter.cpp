/*
 * Draws the view's layers over the map's picture, placing each through the map's axes at the
 * moment of painting. PaintLayers() goes from the bottom up: reach, path, unit and marks first,
 * then the selection, the drag area, the preview, the hovered location and the keyboard's outline.
 * OutlineOf() turns an axes error into an empty rectangle that callers skip, while PointOf() and
 * AreaOf() let it through to a catch around their group of layers, so one failing group does not
 * stop those after it.
 */
#include "editor/view/layer_painter.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <optional>

#include "qtimage/undrawable_marks.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

const QColor kHoverColour(0, 120, 215);
const QColor kCursorColour(0, 150, 60);
const QColor kDragColour(0, 120, 215, 48);
const QColor kPreviewColour(0, 120, 215);
const QColor kReachColour(60, 200, 90, 70);
const QColor kPathColour(220, 90, 0);
const QColor kUnitColour(200, 40, 40);
// Translucent, so the walls of the selection show through it.
const QColor kSelectedColour(255, 150, 0, 90);
// Shading more locations than this is left out rather than slow a repaint.
constexpr std::int64_t kMostShadedLocations = 1 << 20;

// The edge of the outline on which a side lies, as the axes turn it: with map
// y growing upward the top side is the outline's upper edge.
QLine SideLine(const QRect& outline, TZRSide side, bool y_up, bool x_right) {
  // Left and right here are the map's sides: when x is mirrored, the map's left side lies on the
  // outline's right edge. Top and bottom swap likewise when y does not grow upward.
  const int left = x_right ? outline.left() : outline.right();
  const int right = x_right ? outline.right() : outline.left();
  const int top = y_up ? outline.top() : outline.bottom();
  const int bottom = y_up ? outline.bottom() : outline.top();
  switch (side) {
    case sideLeft:
      return {left, outline.top(), left, outline.bottom()};
    case sideRight:
      return {right, outline.top(), right, outline.bottom()};
    case sideTop:
      return {outline.left(), top, outline.right(), top};
    case sideBottom:
      return {outline.left(), bottom, outline.right(), bottom};
  }
  return {};
}

// The picture point of a map point given in locations.
QPointF PointOf(const TZRMap& map, double x, double y) {
  // The axes work in map units, hence the factor of the location size. Fractions are welcome: 2.5
  // with a size of 10 is map coordinate 25, the middle of location 2.
  const TZRAxesSystem& axes = *map.AxesSystem();
  const double size = map.LocationSize();
  return QPointF(axes.MapToScreenX(x * size), axes.MapToScreenY(y * size));
}

// The part of the map the picture shows, in locations; nothing for a
// location size that places none.
struct PictureArea {
  double left;
  double right;
  double bottom;
  double top;
};

std::optional<PictureArea> AreaOf(const TZRMap& map, QSize picture) {
  const TZRAxesSystem& axes = *map.AxesSystem();
  const double size = map.LocationSize();
  if (!(size > 0)) return std::nullopt;
  // The picture's two edges may come out in either order, as mirrored axes turn them, so the
  // smaller is taken as left or bottom.
  const double x1 = axes.ScreenToMapX(0) / size;
  const double x2 = axes.ScreenToMapX(picture.width()) / size;
  const double y1 = axes.ScreenToMapY(0) / size;
  const double y2 = axes.ScreenToMapY(picture.height()) / size;
  return PictureArea{std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

// Only the locations that show are asked whether they are reachable.
void PaintReach(QPainter& painter, const play::LiveReach& reach, const TZRMap& map, QSize picture) {
  const std::optional<PictureArea> area = AreaOf(map, picture);
  if (!area) return;
  // Rounding outward takes in locations that show only in part: 2.3 to 5.1 becomes 2 to 6, five
  // columns. The clamp to the int32 range has to come before the casts below.
  const double left = std::max(std::floor(area->left), -2147483648.0);
  const double right = std::min(std::ceil(area->right), 2147483647.0);
  const double bottom = std::max(std::floor(area->bottom), -2147483648.0);
  const double top = std::min(std::ceil(area->top), 2147483647.0);
  // Counted in double, where the product of two full int32 ranges cannot overflow. An area of 1024
  // by 1024 is still shaded; one more column and the whole reach is left out.
  if ((right - left + 1) * (top - bottom + 1) > kMostShadedLocations) return;
  // The counters are 64 bits wide because the last row or column may be 2147483647, past which an
  // int32 could not step to end the loop.
  for (auto y = static_cast<std::int64_t>(bottom); y <= static_cast<std::int64_t>(top); ++y) {
    for (auto x = static_cast<std::int64_t>(left); x <= static_cast<std::int64_t>(right); ++x) {
      const play::Location at{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
      if (reach.Contains(at)) painter.fillRect(OutlineOf(map, {at.x, at.y}), kReachColour);
    }
  }
}

// Only the selected locations that show are drawn, however many there are.
void PaintSelected(QPainter& painter, const ViewLayers& layers, const TZRMap& map, QSize picture) {
  const std::optional<PictureArea> area = AreaOf(map, picture);
  if (!area) return;
  // One location more on each side keeps those whose outline touches the picture's edge. These
  // bounds are only compared, never cast, so they need no clamp.
  const double left = std::floor(area->left) - 1;
  const double right = std::ceil(area->right) + 1;
  const double bottom = std::floor(area->bottom) - 1;
  const double top = std::ceil(area->top) + 1;
  for (const Location& selected : *layers.selected) {
    // The offset shifts where the selection is drawn; the selected locations themselves stay
    // unchanged. The test for being in view has to use the shifted place.
    const Location at{platform::WrapAdd(selected.x, layers.selected_offset.x),
                      platform::WrapAdd(selected.y, layers.selected_offset.y)};
    if (at.x < left || at.x > right || at.y < bottom || at.y > top) continue;
    const QRect outline = OutlineOf(map, at);
    if (outline.isEmpty()) continue;
    painter.fillRect(outline, kSelectedColour);
  }
}

// Reach, its path and play's unit, of which axes that cannot place a
// location show none; then the marks of the objects that cannot draw
// themselves, each left out alone where it cannot be placed.
void PaintPlacedLayers(QPainter& painter, const ViewLayers& layers, const TZRMap& map,
                       QSize picture, double scale) {
  try {
    if (layers.reach) PaintReach(painter, *layers.reach, map, picture);
    // A path needs two points to make a line. All its points are placed before anything is drawn,
    // so an error leaves no half-drawn path.
    if (layers.path.size() > 1) {
      QPolygonF line;
      for (const Location& at : layers.path) line << PointOf(map, at.x + 0.5, at.y + 0.5);
      painter.setPen(
          QPen(kPathColour, 3 * std::max(1.0, scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(line);
    }
    if (layers.unit) {
      const UnitShape& unit = *layers.unit;
      // With y growing upward the second corner lies above the first and the height would be
      // negative; normalized() swaps the edges.
      const QRectF body = QRectF(PointOf(map, unit.x, unit.y),
                                 PointOf(map, unit.x + unit.width, unit.y + unit.height))
                              .normalized();
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(Qt::black, std::max(1.0, scale)));
      painter.setBrush(kUnitColour);
      painter.drawEllipse(body);
      // Smoothing and the fill were for the ellipse alone; the marks drawn next get the painter
      // without them.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setBrush(Qt::NoBrush);
    }
  } catch (const platform::Error&) {
  }
  if (layers.undrawable && !layers.undrawable->empty()) {
    qtimage::PaintUndrawableMarks(painter, map, *layers.undrawable, scale);
  }
}

}  // namespace

QRect OutlineOf(const TZRMap& map, Location location) {
  if (map.AxesSystem() == nullptr) return {};
  const TZRAxesSystem& axes = *map.AxesSystem();
  const double size = map.LocationSize();
  try {
    // Adding 1.0 in double keeps the far edge of location 2147483647 from overflowing.
    const int x1 = axes.MapToScreenX(location.x * size);
    const int x2 = axes.MapToScreenX((location.x + 1.0) * size);
    const int y1 = axes.MapToScreenY(location.y * size);
    const int y2 = axes.MapToScreenY((location.y + 1.0) * size);
    // Both corners belong to the rectangle: edges at 20 and 40 give a width of 21, and the
    // neighbour starts on the same line at 40. A location smaller than a pixel still yields 1 by
    // 1, so an empty result means that it could not be placed.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)));
  } catch (const platform::Error&) {
    return {};
  }
}

void PaintLayers(QPainter& painter, const ViewLayers& layers, const TZRMap& map, QSize picture,
                 double scale, bool focused) {
  if (map.AxesSystem() == nullptr) return;
  PaintPlacedLayers(painter, layers, map, picture, scale);
  const bool y_up = map.AxesSystem()->ScaleY() < 0;
  const bool x_right = map.AxesSystem()->ScaleX() >= 0;
  // Whole device pixels, at least one: a scale of 1.5 gives 2, and the other widths below are
  // multiples of it.
  const int thin = std::max(1, static_cast<int>(std::lround(scale)));
  painter.setBrush(Qt::NoBrush);
  if (layers.selected) {
    // Caught here, so that a selection that cannot be placed still leaves the layers below to be
    // drawn.
    try {
      PaintSelected(painter, layers, map, picture);
    } catch (const platform::Error&) {
    }
  }
  if (layers.drag) {
    const LocationRect& drag = *layers.drag;
    const QRect corner1 = OutlineOf(map, {drag.Left(), drag.Bottom()});
    const QRect corner2 = OutlineOf(map, {drag.Right(), drag.Top()});
    // Two opposite corner locations span the whole area, whichever way the axes turn it. If either
    // cannot be placed, no area is drawn.
    if (!corner1.isEmpty() && !corner2.isEmpty()) {
      const QRect area = corner1.united(corner2);
      painter.fillRect(area, kDragColour);
      painter.setPen(QPen(kHoverColour, thin, Qt::DashLine));
      painter.drawRect(area);
    }
  }
  painter.setPen(QPen(kPreviewColour, 2 * thin));
  for (const auto& [location, sides] : layers.preview) {
    const QRect outline = OutlineOf(map, location);
    if (outline.isEmpty()) continue;
    for (TZRSide side : kAllSides) {
      if (sides.Contains(side)) painter.drawLine(SideLine(outline, side, y_up, x_right));
    }
  }
  if (layers.hover) {
    const QRect outline = OutlineOf(map, *layers.hover);
    if (!outline.isEmpty()) {
      painter.setPen(QPen(kHoverColour, thin));
      painter.drawRect(outline);
      // The thin outline marks the location; the thicker lines over it mark its chosen sides.
      painter.setPen(QPen(kHoverColour, 3 * thin));
      for (TZRSide side : kAllSides) {
        if (layers.hover_sides.Contains(side)) {
          painter.drawLine(SideLine(outline, side, y_up, x_right));
        }
      }
    }
  }
  if (layers.cursor && focused) {
    const QRect outline = OutlineOf(map, *layers.cursor);
    if (!outline.isEmpty()) {
      painter.setPen(QPen(kCursorColour, 2 * thin));
      painter.drawRect(outline);
    }
  }
}

}  // namespace editor
