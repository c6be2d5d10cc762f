/*
 * Converts a location to and from "X,Y" and prints a map's limits; parsing checks the form and the
 * integer range, not whether a map holds the location.
 */
#include "tools/location_argument.h"

#include <charconv>

std::optional<play::Location> ParseLocation(const std::string& text) {
  const char* end = text.data() + text.size();
  play::Location at;
  const auto [after_x, x_error] = std::from_chars(text.data(), end, at.x);
  // "12" stops at the end, which is tested before the comma is read.
  if (x_error != std::errc() || after_x == end || *after_x != ',') return std::nullopt;
  const auto [after_y, y_error] = std::from_chars(after_x + 1, end, at.y);
  if (y_error != std::errc() || after_y != end) return std::nullopt;
  return at;
}

std::string LocationText(play::Location at) {
  return std::to_string(at.x) + "," + std::to_string(at.y);
}

std::string LimitsText(const TZRMap& map) {
  return "0.." + std::to_string(map.MaxX()) + ", 0.." + std::to_string(map.MaxY());
}
