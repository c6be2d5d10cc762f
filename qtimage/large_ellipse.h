#pragma once

#include <QImage>
#include <cstdint>

namespace qtimage {

// The pixels an ellipse's outline reaches: columns left to right and rows top
// to bottom, edges included.
struct EllipseBox {
  std::int64_t left;
  std::int64_t top;
  std::int64_t right;
  std::int64_t bottom;
};

// Paints the ellipse that fills the box, however large, row by row over the
// rows it shares with the image: the outline in pen, the inside in brush. Costs
// what it paints, where QPainter walks the whole outline.
void PaintLargeEllipse(QImage& image, const EllipseBox& box, QRgb pen, QRgb brush);

}  // namespace qtimage
