#pragma once

#include <cstdint>

namespace platform {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// InvalidFloatOperationError for NaN, infinities and values outside int32.
std::int32_t RoundToInt32(long double value);

// a / b, failing instead of yielding an infinity or a NaN:
// FloatDivideByZeroError for x / 0 with x != 0, InvalidFloatOperationError for
// 0 / 0 and NaN operands, FloatOverflowError for a finite quotient too large.
double Divide(double a, double b);
long double Divide(long double a, long double b);

// RoundToInt32(Divide(long double{a}, long double{b})), with the same answer
// and the same errors, mostly without long double arithmetic: the quotient
// in double is exact when b is a power of two, and otherwise lies so far from
// a halfway point that the long double one rounds alike; only the rest takes
// the long way. The axes system converts every drawn point with it.
std::int32_t RoundedQuotient(double a, double b);

// a * b, failing instead of yielding an infinity or a NaN:
// InvalidFloatOperationError for NaN or infinite operands (0 x inf among them),
// FloatOverflowError for a product of finite numbers too large.
double Multiply(double a, double b);

// 32-bit two's complement arithmetic that wraps instead of overflowing.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace platform
