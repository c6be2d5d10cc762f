/*
 * Converts coordinates between map and screen, one axis at a time, and keeps the origins and
 * scales in a stream. The public conversions pass their axis's origin and scale to one of two
 * shared helpers. A new system has zero scales, so they must be set or read before map to screen
 * can work.
 */
#include "zorvan-map/map/axes_system.h"

#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRAxesSystem, &TZRBaseClass::Class(), platform::MakeInstance<TZRAxesSystem>,
                "Координатная система")

namespace {

// The origin is added after rounding: 10 at scale 4 and origin 100 gives 2.5, rounded to 2, hence
// 102.
std::int32_t ToScreen(double value, double scale, std::int32_t origin) {
  return platform::WrapAdd(platform::RoundedQuotient(value, scale), origin);
}

// Going back, pixel 102 gives (102 - 100) * 4 = 8, not 10, because the rounding is lost.
double ToMap(std::int32_t pixel, std::int32_t origin, double scale) {
  return platform::Multiply(static_cast<double>(platform::WrapSub(pixel, origin)), scale);
}

}  // namespace

std::int32_t TZRAxesSystem::MapToScreenX(double x) const {
  return ToScreen(x, scale_x_, origin_x_);
}

std::int32_t TZRAxesSystem::MapToScreenY(double y) const {
  return ToScreen(y, scale_y_, origin_y_);
}

double TZRAxesSystem::ScreenToMapX(std::int32_t x) const {
  return ToMap(x, origin_x_, scale_x_);
}

double TZRAxesSystem::ScreenToMapY(std::int32_t y) const {
  return ToMap(y, origin_y_, scale_y_);
}

void TZRAxesSystem::Serialize(platform::Stream& stream) const {
  TZRBaseClass::Serialize(stream);
  platform::WriteInt32(stream, origin_x_);
  platform::WriteInt32(stream, origin_y_);
  platform::WriteDouble(stream, scale_x_);
  platform::WriteDouble(stream, scale_y_);
}

// Must read in the order Serialize writes: base part, both origins, both scales.
void TZRAxesSystem::Unserialize(platform::Stream& stream) {
  TZRBaseClass::Unserialize(stream);
  platform::ReadInt32(stream, origin_x_);
  platform::ReadInt32(stream, origin_y_);
  platform::ReadDouble(stream, scale_x_);
  platform::ReadDouble(stream, scale_y_);
}
