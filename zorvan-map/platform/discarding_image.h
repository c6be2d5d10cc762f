#pragma once

#include "zorvan-map/platform/image.h"

namespace platform {

// An image of a size that keeps nothing drawn on it: for drawing only to see
// whether the drawing succeeds.
class DiscardingImage final : public Image, public Canvas {
 public:
  DiscardingImage(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& GetCanvas() override { return *this; }

  void FillRect(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Ellipse(int, int, int, int) override {}

 private:
  int width_;
  int height_;
};

}  // namespace platform
