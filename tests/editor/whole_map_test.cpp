#include <QAction>
#include <QColor>
#include <QImage>
#include <QUndoStack>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "editor/view/image_control.h"
#include "qtimage/grid_layer.h"
#include "tests/editor/editor_fixture.h"
#include "zorvan-map/map/map_file.h"

namespace testing_support {
namespace {

class WholeMapTest : public EditorTest {
 protected:
  editor::ImageControl& Image() const { return Find<editor::ImageControl>("imMap"); }
  int Level() const { return window->View().Navigation().Axes().ZoomLevel(); }

  void SetLimits(std::int32_t max_x, std::int32_t max_y, std::int32_t location_size) {
    TZRMap& map = window->Map();
    map.SetLocationSize(location_size);
    map.SetMaxX(max_x);
    map.SetMaxY(max_y);
  }
  // The limits' rectangle in picture pixels, from location 0 to the far
  // side of MaxX and MaxY.
  QRect Limits() const {
    const TZRMap& map = window->Map();
    const TZRAxesSystem& axes = *map.AxesSystem();
    const double size = map.LocationSize();
    return QRect(QPoint(axes.MapToScreenX(0), axes.MapToScreenY((map.MaxY() + 1.0) * size)),
                 QPoint(axes.MapToScreenX((map.MaxX() + 1.0) * size), axes.MapToScreenY(0)));
  }
};

struct WholeMapCase {
  const char* name;
  std::int32_t max_x;
  std::int32_t max_y;
  std::int32_t location_size;
  int level;
};

void PrintTo(const WholeMapCase& row, std::ostream* out) {
  *out << row.name;
}

class WholeMapLevelTest : public WholeMapTest, public testing::WithParamInterface<WholeMapCase> {};

// The limits fill the picture of 841 x 401 as far as a zoom level lets
// them: they fit, with their borders on the picture (the margin row below
// the map's image included), in its middle, and one level closer they would
// not fit. The view is no change of the map.
TEST_P(WholeMapLevelTest, LimitsFillTheViewInItsMiddle) {
  const WholeMapCase& row = GetParam();
  SetLimits(row.max_x, row.max_y, row.location_size);
  Choose("itWholeMap");
  EXPECT_EQ(Level(), row.level);
  const QRect limits = Limits();
  const int width = Image().Width();
  const int height = Image().Height();
  EXPECT_GE(limits.left(), 0);
  EXPECT_LE(limits.right(), width - 1);
  EXPECT_GE(limits.top(), 0);
  EXPECT_LE(limits.bottom(), height);
  EXPECT_NEAR(limits.left() + limits.right(), width - 1, 2);
  EXPECT_NEAR(limits.top() + limits.bottom(), height, 2);
  if (row.level < editor::ViewAxes::kMaxZoomLevel) {
    EXPECT_TRUE(2 * (limits.right() - limits.left()) > width - 1 ||
                2 * (limits.bottom() - limits.top()) > height);
  }
  EXPECT_FALSE(window->Document().IsModified());
  EXPECT_EQ(window->Document().UndoStack().count(), 0);
}

// The start-up map of 41 by 41 locations of 30 pixels, 1230 pixels each way,
// shows at a quarter; 30030 pixels across need 1/64, past the 1/8 the zoom
// keys stop at elsewhere; the largest limits need 1/2^28.
INSTANTIATE_TEST_SUITE_P(
    Limits, WholeMapLevelTest,
    testing::Values(WholeMapCase{"StartUpMap", 40, 40, 30, -2},
                    WholeMapCase{"SmallMapShowsLarger", 5, 3, 30, 1},
                    WholeMapCase{"OneLocationStopsAtEight", 0, 0, 30, 3},
                    WholeMapCase{"WideMapGoesPastOneEighth", 1000, 10, 30, -6},
                    WholeMapCase{"LargestLimits", INT32_MAX, INT32_MAX, 30, -28}),
    [](const testing::TestParamInfo<WholeMapCase>& info) { return info.param.name; });

// Zooming out goes as far as the whole limits need, and no farther; a map
// that fits at 1/8 keeps 1/8 as the farthest.
TEST_F(WholeMapTest, ZoomingOutGoesAsFarAsTheWholeMapNeeds) {
  for (int i = 0; i < 5; ++i) Choose("itZoomOut");
  EXPECT_EQ(Level(), editor::ViewAxes::kMinZoomLevel);
  SetLimits(1000, 10, 30);
  for (int i = 0; i < 5; ++i) Choose("itZoomOut");
  EXPECT_EQ(Level(), -6);
  Choose("itZoomIn");
  EXPECT_EQ(Level(), -5);
  Choose("itZoomReset");
  Choose("itWholeMap");
  Choose("itZoomOut");
  EXPECT_EQ(Level(), -6);
}

// The whole of the largest limits: a location is a nine-millionth of a
// pixel, yet the grid draws its lines a few pixels apart, the shading shows
// where the limits end, and the file keeps the axes of zoom 1.
TEST_F(WholeMapTest, GridOfTheLargestLimitsStaysAFewPixelsApart) {
  SetLimits(INT32_MAX, INT32_MAX, 30);
  Choose("itWholeMap");
  const QImage shown = Image().Shown();
  const QRect limits = Limits();
  const QRgb grid = QColor(214, 220, 228).rgb();
  // The row with the fewest grid pixels crosses every line across once.
  std::vector<int> lines;
  int row = limits.top();
  for (int y = limits.top() + 1; y < limits.bottom(); ++y) {
    std::vector<int> found;
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == grid) found.push_back(x);
    }
    if (y == limits.top() + 1 || found.size() < lines.size()) {
      lines = found;
      row = y;
    }
  }
  ASSERT_GE(lines.size(), 2u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_GE(lines[i] - lines[i - 1], qtimage::kLeastGridGap) << "at " << lines[i];
  }
  EXPECT_EQ(shown.pixel(limits.right() + 2, row), QColor(236, 236, 236).rgb());
  EXPECT_EQ(shown.pixel(limits.left() - 2, row), QColor(236, 236, 236).rgb());

  window->Files().SaveMap(PathOf("whole.zrm"));
  const std::unique_ptr<TZRMap> saved = ReadMapBytes(ReadBytes(PathOf("whole.zrm")));
  EXPECT_EQ(saved->AxesSystem()->ScaleX(), 1.0);
  EXPECT_EQ(saved->AxesSystem()->ScaleY(), -1.0);
}

}  // namespace
}  // namespace testing_support
