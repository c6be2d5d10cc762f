#include "qtimage/qimage_canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>

#include "qtimage/large_ellipse.h"
#include "qtimage/line_walk.h"

namespace qtimage {
namespace {

constexpr QRgb kPenColour = 0xff000000;
constexpr QRgb kBrushColour = 0xffffffff;

// Wider or taller than the largest picture zrmtool paints: QPainter's walk
// along the whole outline, which costs its length, would outweigh the pixels.
constexpr std::int64_t kLargeEllipse = 8192;

}  // namespace

QImageCanvas::QImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(kBrushColour);
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  const int x1 = std::max(left, 0);
  const int y1 = std::max(top, 0);
  const int x2 = std::min(right, image_.width());
  const int y2 = std::min(bottom, image_.height());
  if (x1 >= x2) return;
  for (int y = y1; y < y2; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x1, row + x2, kBrushColour);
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
  // The pixels are reached once per line, not once per pixel: asking the
  // image for a row also asks it whether it is shared.
  uchar* const pixels = image_.bits();
  const qsizetype row_bytes = image_.bytesPerLine();
  WalkLine(pen_x_, pen_y_, x, y, inside, [pixels, row_bytes](int column, int row) {
    reinterpret_cast<QRgb*>(pixels + row * row_bytes)[column] = kPenColour;
  });
  MoveTo(x, y);
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const EllipseBox box{std::min(x1, x2), std::min(y1, y2), std::int64_t{std::max(x1, x2)} - 1,
                       std::int64_t{std::max(y1, y2)} - 1};
  if (box.right < box.left || box.bottom < box.top) return;
  if (box.right - box.left >= kLargeEllipse || box.bottom - box.top >= kLargeEllipse) {
    PaintLargeEllipse(image_, box, kPenColour, kBrushColour);
    return;
  }
  // QPainter paints a flat ellipse up to a tenth of its width beside its box:
  // only one a whole width beside the image is sure to miss it.
  const std::int64_t stray = box.right - box.left + 1;
  if (box.bottom < 0 || box.top >= image_.height() || box.right + stray < 0 ||
      box.left - stray >= image_.width()) {
    return;
  }
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor::fromRgb(kPenColour), 1));
  painter.setBrush(QColor::fromRgb(kBrushColour));
  // A one-pixel pen outlines a QRect one pixel beyond its right and bottom.
  painter.drawEllipse(
      QRect(QPoint(static_cast<int>(box.left), static_cast<int>(box.top)),
            QPoint(static_cast<int>(box.right - 1), static_cast<int>(box.bottom - 1))));
}

}  // namespace qtimage
