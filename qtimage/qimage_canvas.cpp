#include "qtimage/qimage_canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "qtimage/line_walk.h"

namespace qtimage {
namespace {

constexpr QRgb kPenColour = 0xff000000;
constexpr QRgb kBrushColour = 0xffffffff;

}  // namespace

QImageCanvas::QImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(kBrushColour);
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

// Bresenham's walk from the current point; the end pixel is left for the
// next line to start from, as a desktop canvas does. Only the steps inside
// the image are walked, so a line costs what it paints.
void QImageCanvas::LineTo(int x, int y) {
  const PixelBox inside{0, 0, image_.width() - 1, image_.height() - 1};
  WalkLine(pen_x_, pen_y_, x, y, inside, [this](int column, int row) {
    reinterpret_cast<QRgb*>(image_.scanLine(row))[column] = kPenColour;
  });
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
