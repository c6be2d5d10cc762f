/*
 * Turns object locations into pixel centres, drops those that fail to convert or lie too far
 * outside the device, and strokes the rest with one pen, leaving the painter's state as it was.
 */
#include "qtimage/undrawable_marks.h"

#include <QPaintDevice>
#include <QPen>
#include <QPolygon>
#include <cmath>

#include "zorvan-map/platform/error.h"

namespace qtimage {
namespace {

// Half the box's side in logical pixels: small enough to show which location
// holds the object, large enough to be seen on a location a pixel wide.
constexpr double kHalfSide = 4.0;

}  // namespace

void PaintUndrawableMarks(QPainter& painter, const TZRMap& map,
                          const std::vector<const TZRLocationObject*>& objects, double scale) {
  const TZRAxesSystem* axes = map.AxesSystem();
  if (axes == nullptr || objects.empty()) return;
  // Grows with the scale but never shrinks below it: 2.0 gives 8, while 0.5 still gives 4.
  const int half = static_cast<int>(std::lround(kHalfSide * std::max(1.0, scale)));
  const QRect device(0, 0, painter.device()->width(), painter.device()->height());
  // A centre up to half a side outside the device can still have part of its box on it.
  const QRect reach = device.adjusted(-half, -half, half, half);
  const double size = map.LocationSize();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kUndrawableMarkColour, std::max(1, static_cast<int>(std::lround(scale)))));
  painter.setBrush(Qt::NoBrush);
  for (const TZRLocationObject* object : objects) {
    QPoint centre;
    try {
      // Half a location is added to reach its middle: X 2 at size 30 gives 75.
      centre = QPoint(axes->MapToScreenX((object->X() + 0.5) * size),
                      axes->MapToScreenY((object->Y() + 0.5) * size));
    } catch (const platform::Error&) {
      // One object that can't be placed doesn't stop the others.
      continue;
    }
    if (!reach.contains(centre)) continue;
    // QRect includes both corner points, so a half of 4 spans 9 pixels, evenly about the centre.
    const QRect box(centre - QPoint(half, half), centre + QPoint(half, half));
    painter.drawPolyline(QPolygon(
        {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()}));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.topRight());
  }
  painter.restore();
}

}  // namespace qtimage
