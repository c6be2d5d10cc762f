#include "qtimage/grid_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QRgb kGrid = qRgb(214, 220, 228);

TEST(GridStep, LinesStayAFewPixelsApart) {
  const struct {
    double pixels;
    std::int64_t step;
  } cases[] = {
      {30.0, 1},
      {4.0, 1},
      {3.99, 2},
      {2.0, 2},
      {1.0, 4},
      {0.3, 16},
      {1e-7, std::int64_t{1} << 26},
      {std::numeric_limits<double>::infinity(), 1},
      {std::numeric_limits<double>::denorm_min(), 0},
      {0.0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qtimage::GridStep(c.pixels), c.step) << c.pixels;
  }
}

// The grid pixels of a line of the picture, `along` the rows or the columns.
std::vector<int> GridPixels(const QImage& layer, bool along_row, int index) {
  std::vector<int> found;
  const int length = along_row ? layer.width() : layer.height();
  for (int i = 0; i < length; ++i) {
    const QRgb pixel = along_row ? layer.pixel(i, index) : layer.pixel(index, i);
    if (pixel == kGrid) found.push_back(i);
  }
  return found;
}

// Two billion locations a tenth of a millionth of a pixel wide each way: a
// line per border would be two billion lines per axis. The grid draws every
// 2^26-th, some thirty lines 6.7 pixels apart.
TEST(GridLayer, BordersFarCloserThanAPixelGiveAFewLinesApart) {
  TZRMap map;
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginY(401);
  axes->SetScaleX(1e7);
  axes->SetScaleY(-1e7);
  map.AdoptAxesSystem(std::move(axes));
  map.SetLocationSize(1);
  map.SetMaxX(INT32_MAX);
  map.SetMaxY(INT32_MAX);
  const QImage layer = qtimage::GridLayer(QSize(841, 401), map);
  // The limits lie 214.7 pixels from the origin; across the inside, the row
  // and the column with the fewest grid pixels cross every line of the other
  // direction once.
  for (const bool along_row : {true, false}) {
    std::vector<int> fewest;
    for (int index = 0; index < 214; ++index) {
      const std::vector<int> found = GridPixels(layer, along_row, along_row ? 400 - index : index);
      if (fewest.empty() || found.size() < fewest.size()) fewest = found;
    }
    EXPECT_GE(fewest.size(), 30u) << (along_row ? "row" : "column");
    for (std::size_t i = 1; i < fewest.size(); ++i) {
      EXPECT_GE(fewest[i] - fewest[i - 1], qtimage::kLeastGridGap)
          << (along_row ? "row" : "column") << " at " << fewest[i];
    }
  }
}

}  // namespace
