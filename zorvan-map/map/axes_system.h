#pragma once

#include <cstdint>

#include "zorvan-map/model/base_class.h"

// The coordinate system between map space (map pixels) and the pixels of the
// image a map is drawn on. Map to screen divides by the scale and rounds
// halves to even; screen to map multiplies and does not round.
class TZRAxesSystem : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  std::int32_t OriginX() const { return origin_x_; }
  std::int32_t OriginY() const { return origin_y_; }
  double ScaleX() const { return scale_x_; }
  double ScaleY() const { return scale_y_; }
  void SetOriginX(std::int32_t value) { origin_x_ = value; }
  void SetOriginY(std::int32_t value) { origin_y_ = value; }
  void SetScaleX(double value) { scale_x_ = value; }
  void SetScaleY(double value) { scale_y_ = value; }

  // Fail with the float errors instead of answering an infinity or a NaN:
  // map to screen for a zero scale, screen to map for one that is not finite.
  std::int32_t MapToScreenX(double x) const;
  std::int32_t MapToScreenY(double y) const;
  double ScreenToMapX(std::int32_t x) const;
  double ScreenToMapY(std::int32_t y) const;

  // The header, then OriginX, OriginY, ScaleX, ScaleY whatever the version.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

 private:
  std::int32_t origin_x_ = 0;
  std::int32_t origin_y_ = 0;
  double scale_x_ = 0.0;
  double scale_y_ = 0.0;
};
