#pragma once

namespace platform {

// A drawing surface with a current pen (black, one pixel, no antialiasing)
// and a current brush (solid white). Nothing in the system changes them.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills the rectangle from (left, top) up to, not including, (right, bottom)
  // with the current brush.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line with the current pen from the current point to (x, y), which
  // becomes the current point; the end pixel itself is not drawn.
  virtual void LineTo(int x, int y) = 0;
  // The ellipse inscribed in the rectangle (x1, y1)-(x2, y2), outlined with
  // the pen and filled with the brush.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
};

// An image a map paints on: its size in pixels and its canvas.
class Image {
 public:
  virtual ~Image() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual Canvas& GetCanvas() = 0;
  // Pixels of the image to a pixel that a drawing gives sizes in: 2 on a
  // display at 200 %, where the image holds twice the pixels across and down.
  virtual double DisplayScale() const { return 1.0; }
};

}  // namespace platform
