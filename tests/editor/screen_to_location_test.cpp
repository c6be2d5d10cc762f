/*
 * Checks how a screen pixel becomes a map location: a table of pixels along both axes for a
 * location size of 30, then the two failures of size zero. The axes are built in the test itself,
 * so no window takes part.
 */
#include "editor/view/screen_to_location.h"

#include <gtest/gtest.h>
#include <ostream>

#include <string>

#include "zorvan-map/platform/error.h"

namespace {

struct PixelCase {
  const char* name;
  std::int32_t origin_x;
  std::int32_t pixel_x;
  std::int32_t pixel_y;
  editor::Location location;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const PixelCase& row, std::ostream* out) {
  *out << row.name;
}

class ScreenToLocationTest : public testing::TestWithParam<PixelCase> {};

// Halves go to the even neighbour, so even locations take both boundary
// pixels and odd ones neither.
TEST_P(ScreenToLocationTest, TurnsAPixelIntoTheLocationUnderIt) {
  const PixelCase& row = GetParam();
  TZRAxesSystem axes;
  axes.SetOriginX(row.origin_x);
  // With a y scale of -1 rows count upwards from 401: pixel 400 is 1 above it, in row 0, and pixel
  // 0 gives (401 - 15) / 30 = 12.87, row 13.
  axes.SetOriginY(401);
  axes.SetScaleX(1.0);
  axes.SetScaleY(-1.0);
  EXPECT_EQ(editor::ScreenToLocation(axes, 30, row.pixel_x, row.pixel_y), row.location);
}

// Pixel 31 gives (31 - 15) / 30 = 0.53, so 1, and pixel 90 gives 2.5, so 2. With the origin at
// -600, pixel 0 lies 600 in: 19.5, so 20.
INSTANTIATE_TEST_SUITE_P(
    EditorDefaults, ScreenToLocationTest,
    testing::Values(PixelCase{"X0", 0, 0, 400, {0, 0}}, PixelCase{"X29", 0, 29, 400, {0, 0}},
                    PixelCase{"X30", 0, 30, 400, {0, 0}}, PixelCase{"X31", 0, 31, 400, {1, 0}},
                    PixelCase{"X59", 0, 59, 400, {1, 0}}, PixelCase{"X60", 0, 60, 400, {2, 0}},
                    PixelCase{"X90", 0, 90, 400, {2, 0}}, PixelCase{"X91", 0, 91, 400, {3, 0}},
                    PixelCase{"X840", 0, 840, 400, {28, 0}}, PixelCase{"Y371", 0, 0, 371, {0, 0}},
                    PixelCase{"Y370", 0, 0, 370, {0, 1}}, PixelCase{"Y341", 0, 0, 341, {0, 2}},
                    PixelCase{"Y0", 0, 0, 0, {0, 13}},
                    PixelCase{"ScrolledTo50", -600, 0, 400, {20, 0}}),
    [](const testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

TEST(ScreenToLocation, LocationSizeZeroFailsWithTheFloatErrors) {
  TZRAxesSystem axes;
  axes.SetScaleX(1.0);
  axes.SetScaleY(-1.0);
  // Half of size 0 is 0 as well, so pixel 0 comes to 0 / 0 and pixel 5 to 5 / 0, which are
  // different errors.
  EXPECT_THROW(editor::ScreenToLocation(axes, 0, 0, 0), platform::InvalidFloatOperationError);
  EXPECT_THROW(editor::ScreenToLocation(axes, 0, 5, 0), platform::FloatDivideByZeroError);
}

}  // namespace
