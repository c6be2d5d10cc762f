#include "zorvan-map/platform/numbers.h"

#include <cmath>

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

}  // namespace

std::int32_t RoundToInt32(long double value) {
  if (!std::isfinite(value)) throw InvalidFloatOperationError();
  long double whole = std::floor(value);
  const long double fraction = value - whole;
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
  if (whole < -2147483648.0L || whole > 2147483647.0L) throw InvalidFloatOperationError();
  return static_cast<std::int32_t>(whole);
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
