#include "zorvan-map/walls/compare_with_precision.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 10^digits by repeated multiplication, exact up to 10^27. Past 10^4932 the
// extended range overflows anyway, so the loop never runs longer than that.
long double PowerOfTen(std::int32_t digits) {
  constexpr std::int64_t kBeyondExtendedRange = 4933;
  const std::int64_t count =
      std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(digits)), kBeyondExtendedRange);
  long double power = 1.0L;
  for (std::int64_t i = 0; i < count; ++i) power *= 10.0L;
  return digits < 0 ? 1.0L / power : power;
}

}  // namespace

std::int32_t CompareWithPrecision(std::int32_t digits, double a, double b) {
  const long double power = PowerOfTen(digits);
  const long double difference = a * power - b * power;
  // Products beyond the extended range mean a power of ten so large that any
  // difference between the operands decides the sign.
  if (!std::isfinite(difference)) return a > b ? 1 : (a < b ? -1 : 0);
  // Rounded in extended precision rather than to int32, which a large
  // difference would overflow; the default rounding mode breaks ties to even.
  const long double rounded = std::nearbyint(difference);
  if (rounded > 0) return 1;
  if (rounded < 0) return -1;
  return 0;
}
