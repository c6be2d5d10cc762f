/*
 * Checks the scale along X before the one along Y and gives the first complaint found, so a map
 * with both bad names scaleX alone.
 */
#include "zorvan-map/map/map_usability.h"

#include <cmath>

namespace {

std::optional<std::string> WhyScaleIsUnusable(const char* field, double scale) {
  std::string what;
  if (std::isnan(scale)) {
    what = "not a number";
  } else if (std::isinf(scale)) {
    what = "infinite";
  } else if (scale == 0.0) {
    // Negative zero compares equal to 0.0 and is reported here as well.
    what = "0";
  } else {
    return std::nullopt;
  }
  return std::string("axes ") + field + " is " + what + ": the map cannot be painted or edited";
}

}  // namespace

std::optional<std::string> WhyMapIsUnusable(const TZRMap& map) {
  const TZRAxesSystem* axes = map.AxesSystem();
  if (map.Version() < 2 || axes == nullptr) return std::nullopt;
  if (auto why = WhyScaleIsUnusable("scaleX", axes->ScaleX())) return why;
  return WhyScaleIsUnusable("scaleY", axes->ScaleY());
}
