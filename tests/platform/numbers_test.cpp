/*
 * Holds rounding, division, multiplication and wrapping arithmetic to fixed answers, and
 * RoundedQuotient also to the longer calculation it stands for. Plain divides in long double and
 * then rounds, Quick calls RoundedQuotient, and both return either the number or the error's text,
 * so one string compare covers answers and failures alike. A table first ties both to known
 * answers; the sweep after it only compares them with each other, over far more values than a
 * table could hold.
 */
#include "zorvan-map/platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "zorvan-map/platform/error.h"

namespace {

TEST(RoundToInt32, HalvesGoToTheEvenNeighbour) {
  // A half goes to whichever neighbour is even: 27.5 lies between 27 and 28 and becomes 28, while
  // 2.5 becomes 2. The last row shows that the range applies to the rounded value: -2147483648.5
  // lies below the smallest int32 but rounds to it, so it is accepted.
  const struct {
    long double value;
    std::int32_t rounded;
  } cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {3.5L, 4},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {0.49L, 0},
      {0.51L, 1},
      {-0.51L, -1},
      {27.5L, 28},
      {12.8667L, 13},
      {2147483647.4L, 2147483647},
      {-2147483648.5L, -2147483648},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::RoundToInt32(c.value), c.rounded) << static_cast<double>(c.value);
  }
}

TEST(RoundToInt32, ValuesOutsideInt32AndNonNumbersFail) {
  // 2147483647.5 is the nearest miss: its even neighbour is 2147483648, one more than an int32
  // holds.
  const long double bad[] = {2147483647.5L, -2147483649.0L, 1e30L,
                             std::numeric_limits<long double>::infinity(),
                             std::numeric_limits<long double>::quiet_NaN()};
  for (long double value : bad) {
    EXPECT_THROW(platform::RoundToInt32(value), platform::InvalidFloatOperationError);
  }
}

TEST(Divide, FailsInsteadOfYieldingInfinitiesOrNaN) {
  EXPECT_EQ(platform::Divide(90.0, -1.0), -90.0);
  // An infinite divisor is a valid argument with the answer 0, unlike an infinite factor in
  // Multiply below.
  EXPECT_EQ(platform::Divide(5.0, std::numeric_limits<double>::infinity()), 0.0);
  EXPECT_THROW(platform::Divide(1.0, 0.0), platform::FloatDivideByZeroError);
  EXPECT_THROW(platform::Divide(-1.0, -0.0), platform::FloatDivideByZeroError);
  EXPECT_THROW(platform::Divide(0.0, 0.0), platform::InvalidFloatOperationError);
  EXPECT_THROW(platform::Divide(std::nan(""), 1.0), platform::InvalidFloatOperationError);
  EXPECT_THROW(platform::Divide(1e308, 1e-308), platform::FloatOverflowError);
}

TEST(Divide, MessagesAreTheRuntimeOnes) {
  try {
    platform::Divide(1.0, 0.0);
  } catch (const platform::Error& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  try {
    platform::Divide(0.0, 0.0);
  } catch (const platform::Error& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
}

// The long way RoundedQuotient stands for: the answer, or the error's text.
std::string Plain(double a, double b) {
  try {
    // The operands are widened before the division, so 1e308 / 1e-308 does not overflow here as it
    // does in double. It reaches RoundToInt32, which refuses it, and that is why the table expects
    // the invalid operation text for it.
    return std::to_string(platform::RoundToInt32(
        platform::Divide(static_cast<long double>(a), static_cast<long double>(b))));
  } catch (const platform::Error& e) {
    return e.what();
  }
}

std::string Quick(double a, double b) {
  try {
    return std::to_string(platform::RoundedQuotient(a, b));
  } catch (const platform::Error& e) {
    return e.what();
  }
}

TEST(RoundedQuotient, AnswersAndFailsAsTheLongDoubleWay) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double tiny = std::numeric_limits<double>::denorm_min();
  // Many rows sit on the edges of rounding and range. 17179869176 / 8 is exactly 2147483647, the
  // largest answer, while 17179869180 / 8 is 2147483647.5, which would round up out of range. The
  // nextafter rows with divisor 1 lie one step beside a half: just above 2.5 gives 3, just below
  // gives 2. A negative quotient that rounds to zero gives "0" without a sign, as the answer is an
  // integer.
  const struct {
    double a, b;
    const char* answer;
  } cases[] = {
      {60.0, 1.0, "60"},
      {90.0, -1.0, "-90"},
      {2.5, 1.0, "2"},
      {3.5, 1.0, "4"},
      {-2.5, 1.0, "-2"},
      {-3.5, 1.0, "-4"},
      {5.0, 2.0, "2"},
      {4.0, 8.0, "0"},
      {12.0, 8.0, "2"},
      {-12.0, 8.0, "-2"},
      {20.0, -8.0, "-2"},
      {0.75, 0.5, "2"},
      {-0.0, 8.0, "0"},
      {7.5, 3.0, "2"},
      {22.5, 3.0, "8"},
      {0.5, 0.1, "5"},
      {1.0, 3.0, "0"},
      {2.0, 3.0, "1"},
      {std::nextafter(2.5, 3.0), 1.0, "3"},
      {std::nextafter(2.5, 2.0), 1.0, "2"},
      {std::nextafter(12.0, 13.0), 8.0, "2"},
      {tiny, 8.0, "0"},
      {-tiny, 0.125, "0"},
      {5.0, inf, "0"},
      {2147483647.4, 1.0, "2147483647"},
      {-2147483648.5, 1.0, "-2147483648"},
      {17179869176.0, 8.0, "2147483647"},
      {2147483647.5, 1.0, "Invalid floating point operation"},
      {-2147483649.0, 1.0, "Invalid floating point operation"},
      {17179869180.0, 8.0, "Invalid floating point operation"},
      {1e308, 1e-308, "Invalid floating point operation"},
      {1.0, 0.0, "Floating point division by zero"},
      {-1.0, -0.0, "Floating point division by zero"},
      {0.0, 0.0, "Invalid floating point operation"},
      {nan, 8.0, "Invalid floating point operation"},
      {1.0, nan, "Invalid floating point operation"},
      {inf, 8.0, "Invalid floating point operation"},
      {inf, inf, "Invalid floating point operation"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quick(c.a, c.b), c.answer) << c.a << " / " << c.b;
    EXPECT_EQ(Plain(c.a, c.b), c.answer) << c.a << " / " << c.b;
  }
}

// Every point a view draws: location edges, door leaves and hinges in map
// pixels of a location size of 30 or 7, through the scales of every zoom at
// display scales of 1, 1.25 and 2 and file scales of 1, -1, 0.75 and 3; then
// random quotients, among them many near halfway points.
TEST(RoundedQuotient, EqualsTheLongDoubleWayOnDrawnPointsAndRandomValues) {
  std::vector<double> scales;
  for (const double file : {1.0, -1.0, 0.75, 3.0}) {
    for (int level = -3; level <= 3; ++level) {
      for (const double display : {1.0, 1.25, 2.0}) {
        // For example, a file scale of 3 at level 3 and a display scale of 1.25 gives 3 / 8 / 1.25
        // = 0.3.
        scales.push_back(file / std::ldexp(1.0, level) / display);
      }
    }
  }
  std::vector<double> points;
  for (const double size : {30.0, 7.0}) {
    for (int location = -3000; location <= 3000; ++location) {
      const double edge = location * size;
      for (const double beside : {0.0, -1.0, -4.0, 4.0, -0.2 * size, 0.2 * size}) {
        points.push_back(edge + beside);
      }
    }
  }
  for (const double scale : scales) {
    for (const double point : points) {
      ASSERT_EQ(Quick(point, scale), Plain(point, scale)) << point << " / " << scale;
    }
  }
  std::mt19937_64 random(27);
  // The range goes past int32 on both sides, so failures are compared as well as answers.
  std::uniform_real_distribution<double> any(-3e9, 3e9);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::uniform_int_distribution<std::int64_t> whole(-2000000000, 2000000000);
  for (int i = 0; i < 300000; ++i) {
    const double scale = i % 3 == 0 ? std::ldexp(1.0, exponent(random)) : any(random) / 1e9;
    double point = any(random);
    if (i % 2 == 0) {
      // Near a halfway point of the quotient, a few units of the last place
      // away or on it.
      point = (static_cast<double>(whole(random) % 100000) + 0.5) * scale;
      // Multiples of 4 step up and the other even passes step down. When i is a multiple of 8, a
      // second step goes towards zero: it brings a positive point back to where it was and takes a
      // negative one two steps away.
      point = std::nextafter(point, (i % 4 == 0 ? 1 : -1) * std::numeric_limits<double>::max());
      if (i % 8 == 0) point = std::nextafter(point, 0.0);
    }
    ASSERT_EQ(Quick(point, scale), Plain(point, scale)) << point << " / " << scale;
  }
}

TEST(Multiply, FailsInsteadOfYieldingInfinitiesOrNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(platform::Multiply(-90.0, -1.0), 90.0);
  EXPECT_EQ(platform::Multiply(0.0, 1e308), 0.0);
  EXPECT_EQ(platform::Multiply(-3.0, std::numeric_limits<double>::denorm_min()),
            -3 * std::numeric_limits<double>::denorm_min());
  // An infinite factor is refused even where the product would be a plain infinity, as in 2 x inf.
  const struct {
    double a, b;
  } invalid[] = {{0.0, inf},   {-inf, 0.0},         {2.0, inf},
                 {-inf, -inf}, {std::nan(""), 1.0}, {0.0, std::nan("")}};
  for (const auto& c : invalid) {
    EXPECT_THROW(platform::Multiply(c.a, c.b), platform::InvalidFloatOperationError)
        << c.a << " x " << c.b;
  }
  EXPECT_THROW(platform::Multiply(1e308, 10.0), platform::FloatOverflowError);
  EXPECT_THROW(platform::Multiply(-2147483648.0, 1e300), platform::FloatOverflowError);
}

TEST(WrappingArithmetic, WrapsAsTwosComplement) {
  EXPECT_EQ(platform::WrapMul(2147483647, 2), -2);
  // 10000000000 less twice 4294967296 is 1410065408: the product is kept modulo 2^32 and read as
  // signed.
  EXPECT_EQ(platform::WrapMul(100000, 100000), 1410065408);
  EXPECT_EQ(platform::WrapAdd(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(platform::WrapSub(-2147483647 - 1, 1), 2147483647);
}

}  // namespace
