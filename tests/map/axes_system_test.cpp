/*
 * Pins down how an axes system turns map coordinates into pixels and back, and how its record is
 * laid out. Map to screen divides by the scale and rounds; screen to map subtracts the origin and
 * multiplies, so a zero scale stops the first direction but not the second. Axes builds the
 * configured systems, often with origin 0, 401 and scales 1 and -1, which puts map y 0 at pixel
 * 401 and lets y grow upwards.
 */
#include "zorvan-map/map/axes_system.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <string>

#include "tests/support/bytes.h"
#include "zorvan-map/platform/error.h"

namespace {

std::unique_ptr<TZRAxesSystem> Axes(std::int32_t origin_x, std::int32_t origin_y, double scale_x,
                                    double scale_y) {
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginX(origin_x);
  axes->SetOriginY(origin_y);
  axes->SetScaleX(scale_x);
  axes->SetScaleY(scale_y);
  return axes;
}

TEST(AxesSystem, MapToScreenDividesAndRoundsHalvesToEven) {
  const auto editor = Axes(0, 401, 1.0, -1.0);
  const auto doubled = Axes(0, 401, 2.0, -1.0);
  const struct {
    const TZRAxesSystem& axes;
    char axis;
    double map;
    std::int32_t screen;
  } cases[] = {
      {*editor, 'x', 60.0, 60},  {*editor, 'y', 90.0, 311}, {*editor, 'y', 0.0, 401},
      {*editor, 'x', 2.5, 2},    {*editor, 'x', 0.5, 0},    {*editor, 'x', 1.5, 2},
      {*editor, 'x', -2.5, -2},  {*editor, 'x', 3.5, 4},    {*editor, 'y', 401.0, 0},
      {*editor, 'y', 402.0, -1}, {*doubled, 'x', 5.0, 2},   {*doubled, 'x', 7.0, 4},
  };
  for (const auto& c : cases) {
    const std::int32_t screen =
        c.axis == 'x' ? c.axes.MapToScreenX(c.map) : c.axes.MapToScreenY(c.map);
    EXPECT_EQ(screen, c.screen) << c.axis << " " << c.map;
  }
}

// The y answer is (311 - 401) * -1 = 90. Pixel 2 at scale 2 gives 4.0 although map 5.0 also lands
// on pixel 2, so a round trip through the screen need not return the starting value.
TEST(AxesSystem, ScreenToMapMultipliesWithoutRounding) {
  const auto editor = Axes(0, 401, 1.0, -1.0);
  EXPECT_EQ(editor->ScreenToMapX(60), 60.0);
  EXPECT_EQ(editor->ScreenToMapY(311), 90.0);
  EXPECT_EQ(Axes(0, 401, 2.0, -1.0)->ScreenToMapX(2), 4.0);
}

// At the origin the offset is 0, and 0 times infinity is NaN; beside it the product is infinite.
// Both count as invalid. A finite scale reports overflow instead: (30 - 20) * 1e308 is past the
// largest double, about 1.8e308.
TEST(AxesSystem, ScreenToMapFailsInsteadOfAnsweringAnInfinityOrNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string invalid = "Invalid floating point operation";
  const struct {
    const char* what;
    char axis;
    double scale;
    std::int32_t pixel;
    std::string message;
  } cases[] = {
      {"infinite scale at the origin", 'x', inf, 20, invalid},
      {"infinite scale at the origin", 'y', inf, 20, invalid},
      {"infinite scale beside the origin", 'x', -inf, 21, invalid},
      {"infinite scale beside the origin", 'y', -inf, 19, invalid},
      {"NaN scale at the origin", 'x', nan, 20, invalid},
      {"NaN scale at the origin", 'y', nan, 20, invalid},
      {"NaN scale beside the origin", 'x', nan, -7, invalid},
      {"NaN scale beside the origin", 'y', nan, 400, invalid},
      {"a finite scale too large", 'x', 1e308, 30, "Floating point overflow"},
      {"a finite scale too large", 'y', -1e308, 10, "Floating point overflow"},
  };
  for (const auto& c : cases) {
    const auto axes = Axes(20, 20, c.scale, c.scale);
    try {
      const double map = c.axis == 'x' ? axes->ScreenToMapX(c.pixel) : axes->ScreenToMapY(c.pixel);
      ADD_FAILURE() << c.what << " " << c.axis << ": answered " << map;
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message) << c.what << " " << c.axis;
    }
  }
}

// The scales start at 0, so every pixel maps to 0.0. In the other direction 5 / 0 is a division by
// zero, while 0 / 0 has no value at all and raises the invalid operation error.
TEST(AxesSystem, AFreshSystemConvertsToMapButNotToScreen) {
  const TZRAxesSystem fresh;
  EXPECT_EQ(fresh.ScreenToMapX(123), 0.0);
  EXPECT_EQ(fresh.ScreenToMapY(-7), 0.0);
  EXPECT_THROW(fresh.MapToScreenX(5.0), platform::FloatDivideByZeroError);
  EXPECT_THROW(fresh.MapToScreenY(-5.0), platform::FloatDivideByZeroError);
  EXPECT_THROW(fresh.MapToScreenX(0.0), platform::InvalidFloatOperationError);
}

// The header takes 4 + 13 + 4 + 4 = 25 bytes: name length, name, version and Id. Two 4-byte
// origins and two 8-byte scales add 24, which makes 49. 91 01 is 0x191 = 401, low byte first.
TEST(AxesSystem, ItsRecordIsFortyNineBytesAndReadsBackBitForBit) {
  const auto editor = Axes(0, 401, 1.0, -1.0);
  const testing_support::Bytes record = testing_support::Hex(
      "0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
      "00 00 00 00 91 01 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 BF");
  EXPECT_EQ(testing_support::Written(*editor), record);

  // Neither scale is a round binary value: 0.1 has no exact form and the other is the smallest
  // negative subnormal. Comparing bits catches a change that a tolerant comparison would let
  // through.
  const auto odd = Axes(-600, 1601, 0.1, -std::numeric_limits<double>::denorm_min());
  TZRAxesSystem read;
  platform::MemoryStream stream(testing_support::Written(*odd));
  read.Unserialize(stream);
  EXPECT_EQ(read.OriginX(), -600);
  EXPECT_EQ(read.OriginY(), 1601);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read.ScaleX()), std::bit_cast<std::uint64_t>(0.1));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read.ScaleY()),
            std::bit_cast<std::uint64_t>(-std::numeric_limits<double>::denorm_min()));
  EXPECT_EQ(read.GetClassCaption(), "Координатная система");
}

}  // namespace
