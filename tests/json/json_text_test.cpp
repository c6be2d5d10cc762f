/*
 * Checks how doubles and strings become JSON text and how the strings that stand for non-finite
 * doubles are read back. Values go through FormatDouble and, for those strings, back through
 * DoubleFromString, with FromBits supplying exact bit patterns.
 */
#include "zorvan-map/json/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

double FromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

// JSON has no number for NaN or infinity, so these become quoted strings. Only one NaN pattern is
// plain "NaN"; the others carry their sign and payload as 16 hex digits.
TEST(JsonText, DoublesAreShortestRoundTripWithAFraction) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1.0"},
      {-1.0, "-1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {1.2000000000000002, "1.2000000000000002"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
      {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
      {std::numeric_limits<double>::infinity(), "\"Infinity\""},
      {FromBits(0xfff8000000000000), "\"NaN:0xfff8000000000000\""},
      {FromBits(0x7ff0000000000001), "\"NaN:0x7ff0000000000001\""},
      {FromBits(0x7ff8dead0000beef), "\"NaN:0x7ff8dead0000beef\""},
      {FromBits(0xffffffffffffffff), "\"NaN:0xffffffffffffffff\""},
  };
  for (const auto& c : cases) EXPECT_EQ(json::FormatDouble(c.value), c.text);
}

TEST(JsonText, EveryNaNStringReadsBackToItsBits) {
  for (const std::uint64_t bits :
       {0x7ff8000000000000ull, 0xfff8000000000000ull, 0x7ff0000000000001ull, 0xfff4000000000000ull,
        0x7ff8dead0000beefull, 0x7ff0000000000000ull, 0xfff0000000000000ull}) {
    const std::string text = json::FormatDouble(FromBits(bits));
    // The quotes belong to the JSON text, not to the string's value, so they come off first.
    const auto value = json::DoubleFromString(text.substr(1, text.size() - 2));
    ASSERT_TRUE(value.has_value()) << text;
    // Compared as bits because a NaN never equals itself.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), bits) << text;
  }
}

// The near misses include the bits of 1.0, capital hex digits, and 15 or 17 digits instead of 16.
TEST(JsonText, OtherStringsStandForNoDouble) {
  for (const char* text : {"nan", "NaN:0x3ff0000000000000", "NaN:0x7FF0000000000001",
                           "NaN:0x7ff000000000001", "NaN:0x7ff00000000000011",
                           "NaN:7ff0000000000001", "NaN:0x7ff000000000000g", "1.0", "", "Inf"}) {
    EXPECT_FALSE(json::DoubleFromString(text).has_value()) << text;
  }
}

TEST(JsonText, QuotesWhatJsonRequires) {
  EXPECT_EQ(json::Quote("a\"b\\c\x01"), "\"a\\\"b\\\\c\\u0001\"");
}

}  // namespace
