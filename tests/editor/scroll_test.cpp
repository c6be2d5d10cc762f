/*
 * Sets a scroll bar of the main window to a position and checks where the origin goes, in the
 * axes, in the label and in the picture. A row's limit times its location size is the length that
 * positions 0 to 100 span.
 */
#include <ostream>

#include "tests/editor/editor_fixture.h"

namespace testing_support {
namespace {

struct ScrollCase {
  const char* name;
  std::int32_t max_x;
  std::int32_t max_y;
  std::int32_t location_size;
  const char* bar;
  int position;
  std::int32_t origin_x;
  std::int32_t origin_y;
  std::string label;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const ScrollCase& row, std::ostream* out) {
  *out << row.name;
}

class ScrollTest : public EditorTest, public testing::WithParamInterface<ScrollCase> {};

// The picture shows the map moved with the origin, not only the label.
TEST_P(ScrollTest, BarMovesTheOriginAndShowsIt) {
  const ScrollCase& row = GetParam();
  window->Map().SetMaxX(row.max_x);
  window->Map().SetMaxY(row.max_y);
  window->Map().SetLocationSize(row.location_size);
  // The wall gives the picture something that moves with the origin.
  window->Map().Add(WallAt(1, 1));
  const QImage before = Picture();
  Scroll(row.bar, row.position);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginX(), row.origin_x);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginY(), row.origin_y);
  EXPECT_EQ(Text("lbCoord"), row.label);
  EXPECT_TRUE(script.Record().empty());
  EXPECT_EQ(Picture(), PaintedAfresh());
  EXPECT_NE(Picture(), before);
}

// 40 locations of 30 make 1200, so position 33 moves x by -396. The vertical bar counts from the
// top: 0 adds all 1200 to 401. At 75 a quarter of 10 remains, 2.5, which becomes 2 before 401 is
// added; 403.5 itself would round to 404.
INSTANTIATE_TEST_SUITE_P(
    Positions, ScrollTest,
    testing::Values(
        ScrollCase{"Horizontal50", 40, 40, 30, "ScrollBarHor", 50, -600, 401, "-600, 401"},
        ScrollCase{"Horizontal100", 40, 40, 30, "ScrollBarHor", 100, -1200, 401, "-1200, 401"},
        ScrollCase{"Horizontal33", 40, 40, 30, "ScrollBarHor", 33, -396, 401, "-396, 401"},
        ScrollCase{"Vertical0", 40, 40, 30, "ScrollBarVert", 0, 0, 1601, "0, 1601"},
        ScrollCase{"HorizontalHalfToEven", 1, 40, 10, "ScrollBarHor", 25, -2, 401, "-2, 401"},
        ScrollCase{"VerticalHalfToEven", 40, 1, 10, "ScrollBarVert", 75, 0, 403, "0, 403"}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
