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
