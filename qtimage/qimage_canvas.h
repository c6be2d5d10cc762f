#pragma once

#include <QImage>

#include "zorvan-map/platform/image.h"

namespace qtimage {

// An image held in memory as a QImage, painted the way the model expects of a
// desktop canvas: a black one-pixel pen without antialiasing, a solid white
// brush, lines that leave out their end pixel, ellipses inscribed in a
// rectangle whose right and bottom edges lie outside. Needs no running
// application, so command-line tools can render maps with it.
class QImageCanvas : public platform::Image, public platform::Canvas {
 public:
  // A white image of the given size.
  QImageCanvas(int width, int height);

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  platform::Canvas& GetCanvas() override { return *this; }

  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  const QImage& Picture() const { return image_; }

 private:
  QImage image_;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace qtimage
