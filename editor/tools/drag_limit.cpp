/*
 * Counts locations in 64 bits, since a side's length can exceed the 32-bit coordinates it comes
 * from.
 */
#include "editor/tools/drag_limit.h"

namespace editor {
namespace {

std::int64_t Width(const LocationRect& rect) {
  return std::int64_t{rect.Right()} - rect.Left() + 1;
}

std::int64_t Height(const LocationRect& rect) {
  return std::int64_t{rect.Top()} - rect.Bottom() + 1;
}

}  // namespace

std::int64_t LocationsIn(const LocationRect& rect) {
  return Width(rect) * Height(rect);
}

std::int64_t BorderLocationsOf(const LocationRect& rect) {
  // A rectangle this thin is all border; for 1 by 5 the formula below would give 8, not 5.
  if (Width(rect) <= 2 || Height(rect) <= 2) return LocationsIn(rect);
  return 2 * (Width(rect) + Height(rect)) - 4;
}

QString TooManyLocations(std::int64_t count) {
  return QStringLiteral("Слишком много локаций за один раз: %1, можно не больше %2")
      .arg(count)
      .arg(kMostDrawnLocations);
}

}  // namespace editor
