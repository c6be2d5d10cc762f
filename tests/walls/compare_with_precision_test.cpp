/*
 * Checks a comparison of two doubles at a given number of decimal digits through one table of
 * inputs and expected signs. The rows go from ordinary rounding ties to overflowing scales,
 * infinities and NaN, and a single loop runs them all.
 */
#include "zorvan-map/walls/compare_with_precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The expected result is the sign of (a - b) times ten to the power of digits, after rounding.
// With 5 digits, 2^-17 scales to about 0.76 and rounds to 1, while 2^-18 scales to about 0.38 and
// counts as equal.
TEST(CompareWithPrecision, SignOfTheScaledDifferenceRoundedHalfToEven) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::int32_t digits;
    double a;
    double b;
    // Zero means equal at this precision and is also the answer where the arithmetic has no
    // number, as in infinity minus infinity or zero times an infinite power.
    std::int32_t sign;
    const char* why;
  } cases[] = {
      {0, 0.5, 0.0, 0, "0.5 rounds to 0"},
      {0, 1.5, 0.0, 1, "1.5 rounds to 2"},
      {0, 2.5, 0.0, 1, "2.5 rounds to 2"},
      {0, -0.5, 0.0, 0, "-0.5 rounds to 0"},
      {0, -1.5, 0.0, -1, "-1.5 rounds to -2"},
      {0, 1.0, 0.5, 0, "the difference, not the operands, is rounded"},
      {0, 3.0, 3.0, 0, "equal"},
      {0, 3.0, 4.0, -1, "less"},
      {5, std::ldexp(1.0, -17), 0.0, 1, "0.76 rounds to 1"},
      {5, std::ldexp(1.0, -18), 0.0, 0, "0.38 rounds to 0"},
      {5, -std::ldexp(1.0, -17), 0.0, -1, "-0.76 rounds to -1"},
      {5, 3e4, 0.0, 1, "large at five digits"},
      {5, 0.000004, 0.0, 0, "below the precision"},
      {5, 2.000004, 2.0, 0, "differs below the precision"},
      {5, 1.00001, 1.0, 1, "differs at the precision"},
      {5, 5e-6, 0.0, 1, "just above the half, which only extended precision keeps"},
      {2, 0.125, 0.0, 1, "12.5 rounds to 12"},
      {-1, 4.0, 0.0, 0, "negative digits: 0.4 rounds to 0"},
      {-1, 6.0, 0.0, 1, "negative digits: 0.6 rounds to 1"},
      {0, 3e9, 0.0, 1, "beyond 32 bits"},
      {5, 1e300, -1e300, 1, "far beyond any integer"},
      {5, -1e300, 1e300, -1, "far below any integer"},
      {400, 1.0, 0.0, 1, "a power of ten beyond double"},
      {std::numeric_limits<std::int32_t>::max(), 1e-300, 0.0, 1, "an infinite power of ten"},
      {std::numeric_limits<std::int32_t>::max(), 0.0, -0.0, 0, "zeros at an infinite power"},
      {4900, 1e308, 1e307, 1, "products beyond the extended range"},
      {std::numeric_limits<std::int32_t>::min(), 1e300, 0.0, 0, "a vanishing power of ten"},
      {5, kInfinity, 0.0, 1, "infinity"},
      {5, 0.0, kInfinity, -1, "less than infinity"},
      {5, kInfinity, kInfinity, 0, "equal infinities"},
      {5, kNaN, 0.0, 0, "no number"},
      {5, 0.0, kNaN, 0, "no number on the right"},
  };
  for (const auto& c : cases) {
    // Only the sign is compared, so 2.5 rounding to 2 and 1.5 rounding to 2 both expect 1; the
    // ties that tell half-to-even from half-up are 0.5 and -0.5.
    EXPECT_EQ(CompareWithPrecision(c.digits, c.a, c.b), c.sign) << c.why;
  }
}

}  // namespace
