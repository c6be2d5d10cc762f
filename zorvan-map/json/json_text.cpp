/*
 * Writes strings and doubles as JSON text, and turns the string forms of doubles that JSON numbers
 * cannot express back into doubles. FormatDouble and DoubleFromString share the prefix and the
 * digit count, so that the bits of a NaN survive the way out and back; finite numbers leave as
 * bare numbers and are not parsed here.
 */
#include "zorvan-map/json/json_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace json {
namespace {

constexpr std::string_view kNaNBitsPrefix = "NaN:0x";
constexpr std::size_t kHexDigits = 16;

}  // namespace

std::string Quote(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte from 0x80 up would be negative and pass the test for
    // control characters below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string FormatDouble(double value) {
  if (std::isnan(value)) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The bits are compared because a NaN is unequal even to itself.
    if (bits == std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN())) {
      return "\"NaN\"";
    }
    std::string text = "\"";
    text += kNaNBitsPrefix;
    for (std::size_t i = kHexDigits; i-- > 0;) text += "0123456789abcdef"[(bits >> (4 * i)) & 15];
    return text + "\"";
  }
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // to_chars writes 1.0 as "1", which becomes "1.0"; "1e+300" stays as it is.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::optional<double> DoubleFromString(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  // With exactly 16 digits the shifts below fill the 64 bits and drop none.
  if (!text.starts_with(kNaNBitsPrefix) || text.size() != kNaNBitsPrefix.size() + kHexDigits) {
    return std::nullopt;
  }
  std::uint64_t bits = 0;
  for (const char c : text.substr(kNaNBitsPrefix.size())) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    bits = bits << 4 | static_cast<std::uint64_t>(digit);
  }
  const auto value = std::bit_cast<double>(bits);
  // Bits of a finite number or an infinity are refused, since those have other spellings.
  if (!std::isnan(value)) return std::nullopt;
  return value;
}

}  // namespace json
