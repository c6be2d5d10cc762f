#include "qtimage/qimage_canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

namespace qtimage {
namespace {

constexpr QRgb kPenColour = 0xff000000;
constexpr QRgb kBrushColour = 0xffffffff;

}  // namespace

QImageCanvas::QImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(kBrushColour);
}

void QImageCanvas::Plot(int x, int y, QRgb colour) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour;
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  const int x1 = std::max(left, 0);
  const int y1 = std::max(top, 0);
  const int x2 = std::min(right, image_.width());
  const int y2 = std::min(bottom, image_.height());
  for (int y = y1; y < y2; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x1, row + std::max(x1, x2), kBrushColour);
  }
}

void QImageCanvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

// Bresenham's walk from the current point; the end point is left for the
// next line to start from, as a desktop canvas does.
void QImageCanvas::LineTo(int x, int y) {
  // A line wholly beside the image paints nothing; skipping it saves a long
  // walk for objects far outside the visible part of the map.
  if (std::max(pen_x_, x) < 0 || std::min(pen_x_, x) >= image_.width() || std::max(pen_y_, y) < 0 ||
      std::min(pen_y_, y) >= image_.height()) {
    MoveTo(x, y);
    return;
  }
  const long long dx = std::llabs(static_cast<long long>(x) - pen_x_);
  const long long dy = -std::llabs(static_cast<long long>(y) - pen_y_);
  const int step_x = pen_x_ < x ? 1 : -1;
  const int step_y = pen_y_ < y ? 1 : -1;
  long long error = dx + dy;
  int cx = pen_x_;
  int cy = pen_y_;
  while (cx != x || cy != y) {
    Plot(cx, cy, kPenColour);
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += step_x;
    }
    if (twice <= dx) {
      error += dx;
      cy += step_y;
    }
  }
  MoveTo(x, y);
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRect bounds = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                             QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  if (bounds.isEmpty()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor::fromRgb(kPenColour), 1));
  painter.setBrush(QColor::fromRgb(kBrushColour));
  // A one-pixel pen outlines a QRect one pixel beyond its right and bottom.
  painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
}

}  // namespace qtimage
