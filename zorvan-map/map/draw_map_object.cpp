/*
 * Moves objects on their map and manages the picture holder each may own. A move on a map is
 * tested, stored and then repainted, in that order, while an object without a map just stores the
 * value. The holder lives in the extras and is made by the first non-const access, so reading
 * through a const object allocates nothing.
 */
#include "zorvan-map/map/draw_map_object.h"

#include <string>

#include "zorvan-map/map/map.h"
#include "zorvan-map/model/model_error.h"

ZR_DEFINE_CLASS(TZRDrawMapObject, &TZRLocationObject::Class(), nullptr, nullptr)

void CheckColumnOnMap(const TZRMap& map, std::int32_t column) {
  // MaxX itself is allowed: with MaxX 9, column 9 passes and 10 throws.
  if (column > map.MaxX()) {
    throw ModelError("TZRWall.SetX выход за пределы карты. MaxX=" + std::to_string(map.MaxX()));
  }
}

void CheckRowOnMap(const TZRMap& map, std::int32_t row) {
  if (row > map.MaxY()) {
    throw ModelError("TZRWall.SetY выход за пределы карты. MaxY=" + std::to_string(map.MaxY()));
  }
}

// Bitmap, SetBitmap and the destructor cast the extras to this class's Extras, so an override must
// return a type derived from it.
std::unique_ptr<TZRObject::Extras> TZRDrawMapObject::MakeExtras() const {
  return std::make_unique<Extras>();
}

void TZRDrawMapObject::SetX(std::int32_t column) {
  if (column == X()) return;
  TZRMap* map = OwnerMap();
  // Tested before storing, so a refused move leaves the object where it was.
  if (map != nullptr) CheckColumnOnMap(*map, column);
  StoreX(column);
  if (map != nullptr) map->Redraw();
}

void TZRDrawMapObject::SetY(std::int32_t row) {
  if (row == Y()) return;
  TZRMap* map = OwnerMap();
  if (map != nullptr) CheckRowOnMap(*map, row);
  StoreY(row);
  if (map != nullptr) map->Redraw();
}

TZRBitmap& TZRDrawMapObject::Bitmap() {
  std::unique_ptr<TZRBitmap>& bitmap = static_cast<Extras&>(OwnExtras()).bitmap;
  if (!bitmap) bitmap = std::make_unique<TZRBitmap>();
  return *bitmap;
}

// Every object without a holder of its own answers this one, as empty as a
// new holder.
const TZRBitmap& TZRDrawMapObject::Bitmap() const {
  static const TZRBitmap empty;
  const auto* extras = static_cast<const Extras*>(MadeExtras());
  return extras != nullptr && extras->bitmap ? *extras->bitmap : empty;
}

void TZRDrawMapObject::SetBitmap(TZRBitmap& source) {
  const auto* extras = static_cast<const Extras*>(MadeExtras());
  // Given its own holder there is nothing to copy, and no repaint follows.
  if (extras != nullptr && &source == extras->bitmap.get()) return;
  TZRBitmap& bitmap = Bitmap();
  bitmap.Picture() = source.Picture();
  bitmap.FilePicture() = source.GetFilePicture();
  bitmap.SetEmbedded(source.Embedded());
  bitmap.SetFileName(source.FileName());
  bitmap.SetDescription(source.Description());
  // The host is this object, not whatever hosts the source.
  bitmap.SetHost(this);
  bitmap.SetHasPicture(true);
  if (TZRMap* map = OwnerMap()) map->Redraw();
}
