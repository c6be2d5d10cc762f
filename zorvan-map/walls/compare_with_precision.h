#pragma once

#include <cstdint>

// Compares a and b at `digits` decimal digits: the sign, 1, 0 or -1, of
// a * 10^digits - b * 10^digits rounded half to even. The products are
// subtracted in extended precision. Never fails: a difference too large for
// any integer still has its sign, and a NaN operand compares as equal.
std::int32_t CompareWithPrecision(std::int32_t digits, double a, double b);
