#include "zorvan-map/platform/numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "zorvan-map/platform/error.h"

namespace platform {
namespace {

template <class F>
F CheckedDivide(F a, F b) {
  if (std::isnan(a) || std::isnan(b)) throw InvalidFloatOperationError();
  if (b == 0) {
    if (a == 0) throw InvalidFloatOperationError();
    throw FloatDivideByZeroError();
  }
  if (std::isinf(a)) throw InvalidFloatOperationError();
  const F quotient = a / b;
  if (std::isinf(quotient)) throw FloatOverflowError();
  return quotient;
}

// The reciprocal of b when b is a normal double of plus or minus a power of
// two and its reciprocal is one too, else 0: a times it is then exactly
// a / b, the multiplication being the quicker.
double ExactReciprocal(double b) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(b);
  const std::uint64_t exponent = bits >> 52 & 0x7FF;
  if ((bits & 0xFFFFFFFFFFFFF) != 0 || exponent == 0 || exponent > 0x7FD) return 0;
  return std::bit_cast<double>((bits & 0x8000000000000000) | (0x7FE - exponent) << 52);
}

}  // namespace

std::int32_t RoundToInt32(long double value) {
  if (!std::isfinite(value)) throw InvalidFloatOperationError();
  long double whole = std::floor(value);
  const long double fraction = value - whole;
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
  if (whole < -2147483648.0L || whole > 2147483647.0L) throw InvalidFloatOperationError();
  return static_cast<std::int32_t>(whole);
}

// Halfway points between whole numbers of this range are doubles, and every
// rounding is monotonic: a double quotient that is not one of them lies on
// the same side of each as the exact quotient and as the long double one,
// and so rounds as they do. One that is one of them is the exact quotient
// when b is a power of two, and a tie then.
std::int32_t RoundedQuotient(double a, double b) {
  const double reciprocal = ExactReciprocal(b);
  const double quotient = reciprocal != 0 ? a * reciprocal : a / b;
  // False for infinities and NaN; within it the rounded quotient fits.
  if (std::abs(quotient) < 2147483647.0) {
    // Truncation and the fraction it leaves are exact in any rounding mode.
    const auto whole = static_cast<std::int64_t>(quotient);
    const double fraction = quotient - static_cast<double>(whole);
    const double from_half = std::abs(fraction) - 0.5;
    if (from_half != 0 || reciprocal != 0) {
      const bool away = from_half > 0 || (from_half == 0 && whole % 2 != 0);
      const std::int64_t step = !away ? 0 : fraction > 0 ? 1 : -1;
      return static_cast<std::int32_t>(whole + step);
    }
  }
  return RoundToInt32(Divide(static_cast<long double>(a), static_cast<long double>(b)));
}

double Divide(double a, double b) {
  return CheckedDivide(a, b);
}

long double Divide(long double a, long double b) {
  return CheckedDivide(a, b);
}

double Multiply(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) throw InvalidFloatOperationError();
  const double product = a * b;
  if (std::isinf(product)) throw FloatOverflowError();
  return product;
}

}  // namespace platform
