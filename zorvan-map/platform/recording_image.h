#pragma once

#include <string>
#include <vector>

#include "zorvan-map/platform/image.h"

namespace platform {

// An image that paints nothing and lists every canvas call with its
// arguments, as "MoveTo(60, 311)"; tests compare the list.
class RecordingImage : public Image, public Canvas {
 public:
  RecordingImage(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& GetCanvas() override { return *this; }
  double DisplayScale() const override { return display_scale_; }
  void SetDisplayScale(double scale) { display_scale_ = scale; }

  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // How many times the whole image was filled, that is repainted.
  int Fills() const;

 private:
  void Record(const char* name, std::initializer_list<int> arguments);

  int width_;
  int height_;
  double display_scale_ = 1.0;
  std::vector<std::string> calls_;
};

}  // namespace platform
