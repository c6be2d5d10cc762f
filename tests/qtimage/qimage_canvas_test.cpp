/*
 * Paints on small images through the canvas and compares the exact sets of black or white pixels
 * with expected ones. Line and outline tests start from the white canvas and gather black pixels;
 * most fill tests first paint the image black with Blacken, so that white pixels show what the
 * brush covered. Expected lines come from a table of hand-written sets and, for random chains,
 * from PlainWalk, which steps along the whole line without clipping. A new canvas is made for each
 * case or round, so no pixels carry over.
 */
#include "qtimage/qimage_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "tests/qtimage/plain_walk.h"

// No application object exists in this program: painting on the image must
// not need one.
namespace {

using Pixels = std::set<std::pair<int, int>>;

// A span from kMin to kMax is 4294967295, which does not fit an int, so cases using both ends
// reach any arithmetic on coordinate differences.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// The whole 32-bit value is compared, alpha included, so a shade other than opaque black, such as
// one blended by antialiasing, is left out of the set.
Pixels BlackPixels(const QImage& picture) {
  Pixels black;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == 0xff000000) black.insert({x, y});
    }
  }
  return black;
}

TEST(QImageCanvas, StartsWhiteAtItsSize) {
  qtimage::QImageCanvas canvas(841, 401);
  EXPECT_EQ(canvas.Width(), 841);
  EXPECT_EQ(canvas.Height(), 401);
  EXPECT_TRUE(BlackPixels(canvas.Picture()).empty());
  // The black scan above would also accept a grey or transparent image; this pins one corner to
  // opaque white.
  EXPECT_EQ(canvas.Picture().pixel(0, 0), 0xffffffffu);
}

// One row of the table: draw makes its calls on a fresh 8 x 8 canvas, and black is the full set
// expected afterwards, so a missing pixel fails as surely as an extra one.
struct LineCase {
  const char* name;
  std::function<void(platform::Canvas&)> draw;
  Pixels black;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const LineCase& row, std::ostream* out) {
  *out << row.name;
}

class LineTest : public testing::TestWithParam<LineCase> {};

// The end pixel stays unpainted, for the next line to start from.
TEST_P(LineTest, PaintsBlackOnePixelLinesWithoutTheEndPixel) {
  qtimage::QImageCanvas canvas(8, 8);
  GetParam().draw(canvas.GetCanvas());
  EXPECT_EQ(BlackPixels(canvas.Picture()), GetParam().black);
}

// In ShallowSlope y grows by a third per column: heights 0, 0.33, 0.67, 1, 1.33 and 1.67 round to
// rows 0, 0, 1, 1, 1 and 2. Direction matters because the end is left out: UpwardVertical paints
// row 5 but not row 2. In FromTheCurrentPoint the corner (2, 0) is painted by the second line, as
// the first stops short of it.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    testing::Values(
        LineCase{"Horizontal",
                 [](platform::Canvas& c) { c.MoveTo(1, 1), c.LineTo(5, 1); },
                 {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"UpwardVertical",
                 [](platform::Canvas& c) { c.MoveTo(3, 5), c.LineTo(3, 2); },
                 {{3, 5}, {3, 4}, {3, 3}}},
        LineCase{"Diagonal",
                 [](platform::Canvas& c) { c.MoveTo(0, 0), c.LineTo(3, 3); },
                 {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"ShallowSlope",
                 [](platform::Canvas& c) { c.MoveTo(0, 0), c.LineTo(6, 2); },
                 {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        LineCase{"ZeroLength", [](platform::Canvas& c) { c.MoveTo(2, 2), c.LineTo(2, 2); }, {}},
        LineCase{"FromTheCurrentPoint",
                 [](platform::Canvas& c) { c.MoveTo(0, 0), c.LineTo(2, 0), c.LineTo(2, 2); },
                 {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        LineCase{"EnteringTheImage",
                 [](platform::Canvas& c) { c.MoveTo(-2, 1), c.LineTo(2, 1); },
                 {{0, 1}, {1, 1}}},
        LineCase{
            "BesideTheImage", [](platform::Canvas& c) { c.MoveTo(-9, -9), c.LineTo(-1, -1); }, {}},
        // Four billion steps long: painted at the cost of the few inside.
        LineCase{"AcrossTheWholeRange",
                 [](platform::Canvas& c) { c.MoveTo(kMin, 3), c.LineTo(kMax, 3); },
                 {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
        LineCase{"UpTheWholeRange",
                 [](platform::Canvas& c) { c.MoveTo(2, kMax), c.LineTo(2, kMin); },
                 {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}},
        LineCase{"DiagonalFromTheFarCorner",
                 [](platform::Canvas& c) { c.MoveTo(kMax, kMax), c.LineTo(kMin, kMin); },
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        LineCase{"EndingInTheImageFromAfar",
                 [](platform::Canvas& c) { c.MoveTo(kMin, 5), c.LineTo(4, 5); },
                 {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
        // Its middle lies at x = -0.5: the walk has moved down its one row
        // by x = 0.
        LineCase{"OneRowDownAcrossTheWholeRange",
                 [](platform::Canvas& c) { c.MoveTo(kMin, 0), c.LineTo(kMax, 1); },
                 {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Lines joined end to end, ending inside, beside and on the edges of a small
// image, paint there what the plain walk paints.
TEST(QImageCanvas, LinesPaintWhatThePlainWalkPaintsInsideTheImage) {
  // The fixed seed repeats the same rounds on every run with one standard library; how the
  // distribution maps the engine's numbers may differ between libraries.
  std::mt19937 random(841401);
  const auto pick = [&] { return std::uniform_int_distribution<int>(-12, 20)(random); };
  for (int round = 0; round < 300; ++round) {
    qtimage::QImageCanvas canvas(9, 7);
    Pixels expected;
    int x = pick();
    int y = pick();
    // MoveTo is called once per round. Later lines start where the previous LineTo ended, and x
    // and y below follow that point for the plain walk.
    canvas.MoveTo(x, y);
    for (int line = 0; line < 5; ++line) {
      const int to_x = pick();
      const int to_y = pick();
      canvas.LineTo(to_x, to_y);
      // The box includes its right and bottom edges, so 8 and 6 cover the whole 9 x 7 image.
      for (const auto& pixel : testing_support::PlainWalk(x, y, to_x, to_y, {0, 0, 8, 6})) {
        expected.insert(pixel);
      }
      x = to_x;
      y = to_y;
    }
    ASSERT_EQ(BlackPixels(canvas.Picture()), expected) << "round " << round;
  }
}

// Every pixel black, so that the white brush shows where it fills.
void Blacken(qtimage::QImageCanvas& canvas) {
  // Rows run to x = Width(), one past the last column, because a line omits its end pixel; ending
  // at Width() - 1 would leave the last column white.
  for (int y = 0; y < canvas.Height(); ++y) {
    canvas.MoveTo(0, y);
    canvas.LineTo(canvas.Width(), y);
  }
}

// Not the complement of BlackPixels: a pixel of a third colour lands in neither set.
Pixels WhitePixels(const QImage& picture) {
  Pixels white;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == 0xffffffff) white.insert({x, y});
    }
  }
  return white;
}

TEST(QImageCanvas, FillRectPaintsWhiteUpToButNotIncludingRightAndBottom) {
  qtimage::QImageCanvas canvas(8, 8);
  Blacken(canvas);
  canvas.FillRect(2, 3, 5, 6);
  EXPECT_EQ(WhitePixels(canvas.Picture()),
            (Pixels{{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}));
}

TEST(QImageCanvas, FillRectBeyondTheImageIsClipped) {
  qtimage::QImageCanvas canvas(8, 8);
  Blacken(canvas);
  canvas.FillRect(-4, -4, 100, 100);
  EXPECT_TRUE(BlackPixels(canvas.Picture()).empty());
}

// Rectangles from the ends of the int range, turned inside out or beside the
// image, fill only what lies on it.
TEST(QImageCanvas, FillRectAtTheEndsOfTheIntRangeFillsOnlyTheImage) {
  struct Case {
    int left, top, right, bottom;
    Pixels white;
  };
  Pixels everything;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) everything.insert({x, y});
  }
  const Pixels bottom_row = {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
  // The second rectangle has left beyond right and fills nothing. The third starts at column 9,
  // past the last column 7. The fourth ends at right = 0, which is exclusive, so even column 0
  // stays black. The fifth starts at row 7 and leaves just the bottom row.
  for (const Case& rect :
       {Case{kMin, kMin, kMax, kMax, everything}, Case{kMax, kMax, kMin, kMin, {}},
        Case{9, 0, kMax, 8, {}}, Case{kMin, 0, 0, 8, {}}, Case{kMin, 7, kMax, kMax, bottom_row},
        Case{kMax, kMax, kMax, kMax, {}}}) {
    qtimage::QImageCanvas canvas(8, 8);
    Blacken(canvas);
    canvas.FillRect(rect.left, rect.top, rect.right, rect.bottom);
    EXPECT_EQ(WhitePixels(canvas.Picture()), rect.white)
        << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom;
  }
}

// Inscribed in (1, 1)-(9, 9): the outline reaches columns and rows 1 and 8,
// never 9.
TEST(QImageCanvas, EllipseOutlineIsInscribedWithRightAndBottomOutside) {
  qtimage::QImageCanvas canvas(12, 12);
  canvas.Ellipse(1, 1, 9, 9);
  // The starting values lie beyond the opposite edges, so an image without black pixels gives 12,
  // 12, -1, -1 and fails.
  int left = 12, top = 12, right = -1, bottom = -1;
  for (const auto& [x, y] : BlackPixels(canvas.Picture())) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{1, 1, 8, 8}));
}

TEST(QImageCanvas, EllipseIsFilledWithTheWhiteBrushAndTouchesNothingOutside) {
  qtimage::QImageCanvas canvas(12, 12);
  Blacken(canvas);
  canvas.Ellipse(1, 1, 9, 9);
  const Pixels white = WhitePixels(canvas.Picture());
  // The points (2, 4) and (7, 5) lie next to the outline's columns 1 and 8, so the fill has to
  // reach right up to it. White may then appear in columns and rows 2 to 7 alone, since 1 and 8
  // belong to the outline.
  EXPECT_TRUE(white.count({4, 4}) == 1 && white.count({2, 4}) == 1 && white.count({7, 5}) == 1);
  for (const auto& [x, y] : white) {
    EXPECT_TRUE(x >= 2 && x <= 7 && y >= 2 && y <= 7) << x << ", " << y;
  }
}

}  // namespace
