/*
 * Checks which maps are judged unusable, by feeding hand-built byte records through ReadMapBytes
 * and comparing the reason WhyMapIsUnusable gives. The first test varies the two scales that end a
 * stored axes record; the second reads a version 1 record that ends before such axes. Together
 * they separate a bad stored scale from axes that were not stored.
 */
#include "zorvan-map/map/map_usability.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bytes.h"
#include "zorvan-map/map/map_file.h"

namespace {

using testing_support::Concat;
using testing_support::Hex;

TEST(MapUsability, AStoredAxesScaleOfZeroOrNotFiniteLeavesTheMapUnusable) {
  const char* const one = "00 00 00 00 00 00 F0 3F";
  const char* const minus_one = "00 00 00 00 00 00 F0 BF";
  // The extreme but finite scales of the second row pass, a zero with its sign bit set still
  // counts as 0, and when both scales are bad the message names scaleX.
  const struct {
    const char* scale_x;
    const char* scale_y;
    std::string verdict;
  } cases[] = {
      {one, minus_one, ""},
      {"01 00 00 00 00 00 00 00", "FF FF FF FF FF FF EF FF", ""},
      {"00 00 00 00 00 00 00 00", minus_one,
       "axes scaleX is 0: the map cannot be painted or edited"},
      {one, "00 00 00 00 00 00 00 80", "axes scaleY is 0: the map cannot be painted or edited"},
      {"00 00 00 00 00 00 F0 7F", minus_one,
       "axes scaleX is infinite: the map cannot be painted or edited"},
      {one, "00 00 00 00 00 00 F0 FF",
       "axes scaleY is infinite: the map cannot be painted or edited"},
      {"00 00 00 00 00 00 F8 7F", minus_one,
       "axes scaleX is not a number: the map cannot be painted or edited"},
      {one, "01 00 00 00 00 00 F0 FF",
       "axes scaleY is not a number: the map cannot be painted or edited"},
      {"00 00 00 00 00 00 00 00", "00 00 00 00 00 00 F8 7F",
       "axes scaleX is 0: the map cannot be painted or edited"},
  };
  for (const auto& c : cases) {
    const auto map = ReadMapBytes(
        Hex(std::string("06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
                        "28 00 00 00 28 00 00 00 1E 00 00 00"
                        "0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
                        "00 00 00 00 91 01 00 00") +
            c.scale_x + c.scale_y));
    // No reason becomes the empty string, which is how the table marks a usable map.
    EXPECT_EQ(WhyMapIsUnusable(*map).value_or(""), c.verdict) << c.scale_x << " " << c.scale_y;
  }
}

// Such a record holds no axes: whoever shows the map gives it axes of its own,
// as the editor does.
TEST(MapUsability, AVersionOneMapIsUsable) {
  const auto map =
      ReadMapBytes(Hex("06 00 00 00 'TZRMap' 01 00 00 00 FF FF FF FF 28 00 00 00 28 00 00 00"));
  // The scale is 0 here too, yet the map passes, so the verdict cannot rest on the scale alone.
  ASSERT_EQ(map->AxesSystem()->ScaleX(), 0.0);
  EXPECT_EQ(WhyMapIsUnusable(*map), std::nullopt);
}

}  // namespace
