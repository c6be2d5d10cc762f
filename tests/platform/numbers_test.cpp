#include "zorvan-map/platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zorvan-map/platform/error.h"

namespace {

TEST(RoundToInt32, HalvesGoToTheEvenNeighbour) {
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
  const long double bad[] = {2147483647.5L, -2147483649.0L, 1e30L,
                             std::numeric_limits<long double>::infinity(),
                             std::numeric_limits<long double>::quiet_NaN()};
  for (long double value : bad) {
    EXPECT_THROW(platform::RoundToInt32(value), platform::InvalidFloatOperationError);
  }
}

TEST(Divide, FailsInsteadOfYieldingInfinitiesOrNaN) {
  EXPECT_EQ(platform::Divide(90.0, -1.0), -90.0);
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

TEST(Multiply, FailsInsteadOfYieldingInfinitiesOrNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(platform::Multiply(-90.0, -1.0), 90.0);
  EXPECT_EQ(platform::Multiply(0.0, 1e308), 0.0);
  EXPECT_EQ(platform::Multiply(-3.0, std::numeric_limits<double>::denorm_min()),
            -3 * std::numeric_limits<double>::denorm_min());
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
  EXPECT_EQ(platform::WrapMul(100000, 100000), 1410065408);
  EXPECT_EQ(platform::WrapAdd(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(platform::WrapSub(-2147483647 - 1, 1), 2147483647);
}

}  // namespace
