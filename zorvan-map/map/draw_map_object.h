#pragma once

#include <cstdint>
#include <memory>

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/model/picture_holder.h"

// A located object that is drawn on a map: moves are tested against the map's
// limits and repaint the map, and it owns a picture holder, made when first
// asked for and kept among the extras; until then it answers an empty
// holder.
class TZRDrawMapObject : public TZRLocationObject {
  ZR_DECLARE_CLASS()

 public:
  TZRDrawMapObject() = default;
  // The picture holder goes before the inherited part of the object.
  ~TZRDrawMapObject() override {
    if (auto* extras = static_cast<Extras*>(MadeExtras())) extras->bitmap.reset();
  }

  // Without an owner any column is taken as it is. On a map a column beyond
  // MaxX is refused, else the map repaints. The current column does nothing.
  void SetX(std::int32_t column) override;
  void SetY(std::int32_t row) override;
  // Copies the source holder's pictures and texts into this object's own.
  virtual void SetBitmap(TZRBitmap& source);

  TZRBitmap& Bitmap();
  const TZRBitmap& Bitmap() const;

 protected:
  struct Extras : TZRLocationObject::Extras {
    std::unique_ptr<TZRBitmap> bitmap;
  };
  std::unique_ptr<TZRObject::Extras> MakeExtras() const override;
};

// Refuse what TZRDrawMapObject::SetX and SetY refuse on the map: a column
// beyond its MaxX, a row beyond its MaxY.
void CheckColumnOnMap(const TZRMap& map, std::int32_t column);
void CheckRowOnMap(const TZRMap& map, std::int32_t row);
