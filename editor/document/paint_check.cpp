#include "editor/document/paint_check.h"

#include "zorvan-map/platform/image.h"

namespace editor {
namespace {

class DiscardingImage final : public platform::Image, public platform::Canvas {
 public:
  DiscardingImage(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  platform::Canvas& GetCanvas() override { return *this; }

  void FillRect(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Ellipse(int, int, int, int) override {}

 private:
  int width_;
  int height_;
};

}  // namespace

void CheckPaints(TZRMap& map, int width, int height) {
  DiscardingImage image(width, height);
  try {
    map.SetImage(&image);
  } catch (...) {
    map.SetImage(nullptr);
    throw;
  }
  map.SetImage(nullptr);
}

}  // namespace editor
