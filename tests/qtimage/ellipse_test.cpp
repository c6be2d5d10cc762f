// Ellipses of the sizes walls draw look exactly as QPainter paints them;
// ellipses of any size and place cost only the pixels they paint.
#include <gtest/gtest.h>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <set>
#include <utility>

#include "qtimage/qimage_canvas.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// The canvas's ellipse as QPainter alone drew it, at any size.
void QPainterEllipse(QImage& image, int x1, int y1, int x2, int y2) {
  const QRect bounds = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                             QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  if (bounds.isEmpty()) return;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor::fromRgb(kBlack), 1));
  painter.setBrush(QColor::fromRgb(kWhite));
  painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
}

// Black lines on every other row, so that both the pen and the brush show.
void Stripe(qtimage::QImageCanvas& canvas) {
  for (int y = 0; y < canvas.Height(); y += 2) {
    canvas.MoveTo(0, y);
    canvas.LineTo(canvas.Width(), y);
  }
}

void Blacken(qtimage::QImageCanvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    canvas.MoveTo(0, y);
    canvas.LineTo(canvas.Width(), y);
  }
}

Pixels PixelsOf(const QImage& picture, QRgb colour) {
  Pixels found;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == colour) found.insert({x, y});
    }
  }
  return found;
}

testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected) {
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        return testing::AssertionFailure()
               << "pixel " << x << ", " << y << " is " << std::hex << actual.pixel(x, y) << ", not "
               << expected.pixel(x, y);
      }
    }
  }
  return testing::AssertionSuccess();
}

// Small ellipses inside the image, across its edges and corners, beside it
// and far from it, round and flat: the hinges of doors and every shape near
// them.
TEST(Ellipse, SmallEllipsesPaintExactlyAsQPainterDoes) {
  std::mt19937 random(4);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 3000; ++round) {
    const int width = round % 4 == 0 ? 8 : pick(0, round % 3 == 0 ? 400 : 40);
    const int height = round % 4 == 0 ? 8 : pick(0, round % 5 == 0 ? 4 : 40);
    const int x1 = pick(-width - 60, 80);
    const int y1 = pick(-height - 4, 20);
    const bool flipped = round % 2 == 1;
    qtimage::QImageCanvas canvas(24, 16);
    Stripe(canvas);
    QImage expected = canvas.Picture().copy();
    QPainterEllipse(expected, x1, y1, x1 + width, y1 + height);
    if (flipped) {
      canvas.Ellipse(x1 + width, y1 + height, x1, y1);
    } else {
      canvas.Ellipse(x1, y1, x1 + width, y1 + height);
    }
    ASSERT_TRUE(SamePicture(canvas.Picture(), expected))
        << "(" << x1 << ", " << y1 << ") size " << width << "x" << height;
  }
}

// QPainter paints a flat ellipse wider than its box, by a tenth of its width:
// one beside the image still reaches into it.
TEST(Ellipse, FlatEllipseBesideTheImageReachesIntoItAsQPainterPaintsIt) {
  qtimage::QImageCanvas canvas(24, 16);
  Stripe(canvas);
  QImage expected = canvas.Picture().copy();
  QPainterEllipse(expected, 26, 4, 326, 8);
  ASSERT_FALSE(SamePicture(canvas.Picture(), expected));
  canvas.Ellipse(26, 4, 326, 8);
  EXPECT_TRUE(SamePicture(canvas.Picture(), expected));
}

Pixels Rows(std::initializer_list<int> rows) {
  Pixels pixels;
  for (int y : rows) {
    for (int x = 0; x < 8; ++x) pixels.insert({x, y});
  }
  return pixels;
}

Pixels Columns(std::initializer_list<int> columns) {
  Pixels pixels;
  for (int x : columns) {
    for (int y = 0; y < 8; ++y) pixels.insert({x, y});
  }
  return pixels;
}

struct ExtremeCase {
  const char* name;
  int x1;
  int y1;
  int x2;
  int y2;
  Pixels outline;  // black on a white image
  Pixels inside;   // white on a black image
};

void PrintTo(const ExtremeCase& row, std::ostream* out) {
  *out << row.name;
}

class ExtremeEllipseTest : public testing::TestWithParam<ExtremeCase> {};

// On an 8x8 image, without overflow and without walking the outline.
TEST_P(ExtremeEllipseTest, PaintsOnlyThePixelsOnTheImage) {
  const ExtremeCase& row = GetParam();
  qtimage::QImageCanvas white(8, 8);
  white.Ellipse(row.x1, row.y1, row.x2, row.y2);
  EXPECT_EQ(PixelsOf(white.Picture(), kBlack), row.outline);
  qtimage::QImageCanvas black(8, 8);
  Blacken(black);
  black.Ellipse(row.x1, row.y1, row.x2, row.y2);
  EXPECT_EQ(PixelsOf(black.Picture(), kWhite), row.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Ellipses, ExtremeEllipseTest,
    testing::Values(
        ExtremeCase{
            "RoundTheWholeRange", kMin, kMin, kMax, kMax, {}, Rows({0, 1, 2, 3, 4, 5, 6, 7})},
        ExtremeCase{"RoundTheWholeRangeFromTheOtherCorner",
                    kMax,
                    kMax,
                    kMin,
                    kMin,
                    {},
                    Rows({0, 1, 2, 3, 4, 5, 6, 7})},
        ExtremeCase{"NoWidthAtTheLowestColumn", kMin, 0, kMin, 8, {}, {}},
        ExtremeCase{"NoHeightAtTheLowestRow", 0, kMin, 8, kMin, {}, {}},
        ExtremeCase{"FlatAcrossTheWholeRange", kMin, 2, kMax, 6, Rows({2, 5}), Rows({3, 4})},
        ExtremeCase{"TallAcrossTheWholeRange", 2, kMin, 6, kMax, Columns({2, 5}), Columns({3, 4})},
        ExtremeCase{"WhollyAboveAndLeftOfTheImage", kMin, kMin, -1, -1, {}, {}},
        // Four million pixels wide and four high: its two middle rows reach
        // out to its right end, where the rows above and below stopped
        // seven hundred thousand pixels short.
        ExtremeCase{"TipOfAFlatEllipse",
                    -4194272,
                    2,
                    4,
                    6,
                    {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}},
                    {}},
        // A circle two billion pixels wide meets the image at its equator:
        // its left edge is the image's first column.
        ExtremeCase{"EdgeOfAHugeCircle", 0, -999999996, 2000000000, 1000000004, Columns({0}),
                    Columns({1, 2, 3, 4, 5, 6, 7})}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return info.param.name; });

bool NearAnyOf(const Pixels& pixels, std::pair<int, int> pixel) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (pixels.count({pixel.first + dx, pixel.second + dy}) == 1) return true;
    }
  }
  return false;
}

// Ellipses too large for QPainter's walk, whose outline crosses the image:
// the outline lies within a pixel of QPainter's, and so does every pixel the
// two fill differently.
TEST(Ellipse, LargeEllipsesFollowQPaintersOutlineWithinAPixel) {
  std::mt19937 random(8193);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 100; ++round) {
    const int width = pick(8200, 40000);
    const int height = pick(8200, 40000);
    // The curve passes through the middle of the image.
    const double angle = std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(random);
    const int x1 = static_cast<int>(std::lround(32 - width / 2.0 * (1 + std::cos(angle))));
    const int y1 = static_cast<int>(std::lround(24 - height / 2.0 * (1 + std::sin(angle))));
    qtimage::QImageCanvas white(64, 48);
    QImage qt_white = white.Picture().copy();
    white.Ellipse(x1, y1, x1 + width, y1 + height);
    QPainterEllipse(qt_white, x1, y1, x1 + width, y1 + height);
    const Pixels outline = PixelsOf(white.Picture(), kBlack);
    const Pixels qt_outline = PixelsOf(qt_white, kBlack);
    ASSERT_FALSE(outline.empty()) << round;
    for (const auto& pixel : outline) ASSERT_TRUE(NearAnyOf(qt_outline, pixel)) << round;
    for (const auto& pixel : qt_outline) ASSERT_TRUE(NearAnyOf(outline, pixel)) << round;

    qtimage::QImageCanvas black(64, 48);
    Blacken(black);
    QImage qt_black = black.Picture().copy();
    black.Ellipse(x1, y1, x1 + width, y1 + height);
    QPainterEllipse(qt_black, x1, y1, x1 + width, y1 + height);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (black.Picture().pixel(x, y) == qt_black.pixel(x, y)) continue;
        ASSERT_TRUE(NearAnyOf(outline, {x, y}) && NearAnyOf(qt_outline, {x, y}))
            << round << ": " << x << ", " << y;
      }
    }
  }
}

}  // namespace
