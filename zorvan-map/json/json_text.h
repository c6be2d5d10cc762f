#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace json {

// A JSON string literal, quotes included, with the escapes JSON requires.
std::string Quote(std::string_view text);

// A double as JSON text that reads back to the same bits. A finite value is
// the shortest number that does, always with a fraction or an exponent
// ("1.0", "0.5", "1e+300"); the rest are strings: "Infinity", "-Infinity",
// "NaN" for the quiet NaN that std::numeric_limits gives, and "NaN:0x"
// followed by the 16 hex digits of its bits for every other NaN (negative,
// signalling or with a payload).
std::string FormatDouble(double value);

// The double that a string written by FormatDouble stands for; none for any
// other string, including "NaN:0x" with bits that are not a NaN.
std::optional<double> DoubleFromString(std::string_view text);

}  // namespace json
